/*
 * Makes a window's printer on demand and runs its print dialog. Both ways to a paint device go
 * through device(), which keeps the printer it made, so settings chosen in the dialog still hold
 * at the next printing. The devices handed out belong to this object and must not be used after it
 * is gone.
 */
#include "WindowPrinter.h"

#include "DialogInFront.h"
#include "PrinterFactory.h"

#include "platform/Messages.h"
#include "platform/PluginLibrary.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPagedPaintDevice>

namespace {
// The help topic on printing.
constexpr int PrintingTopic = 8;
} // namespace

WindowPrinter::WindowPrinter(QPageLayout::Orientation orientation)
    : m_orientation(orientation) {}

// Defined here because unique_ptr needs the complete PagePrinter to delete it.
WindowPrinter::~WindowPrinter() = default;

QPagedPaintDevice* WindowPrinter::device(QString* error) {
    // A failed load leaves m_printer null, so the next call tries again.
    if (!m_printer) {
        auto* factory = PluginLibrary::load<PrinterFactory>(QStringLiteral("print"), error);
        if (!factory)
            return nullptr;
        m_printer = factory->makePrinter();
        // Set only at the making, so that a later call does not undo the user's choice.
        m_printer->pages().setPageOrientation(m_orientation);
    }
    return &m_printer->pages();
}

QPagedPaintDevice* WindowPrinter::choose(QWidget& window, Messages& messages, bool pageRange) {
    QString error;
    if (!device(&error)) {
        messages.error(unavailableText(error), PrintingTopic);
        return nullptr;
    }
    const bool accepted = m_printer->askUser(&window, pageRange, [](QDialog& dialog) {
        DialogInFront::prepare(dialog);
        dialog.setProperty("helpTopic", PrintingTopic);
    });
    return accepted ? &m_printer->pages() : nullptr;
}

QString WindowPrinter::unavailableText(const QString& cause) {
    return QCoreApplication::translate("WindowPrinter",
                                       "Printing is not available: the program's printing module could not be "
                                       "loaded.\n\n%1")
        .arg(cause);
}
