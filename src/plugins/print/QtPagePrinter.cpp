/*
 * Wraps one QPrinter that is both the device for the pages and the settings the print dialog
 * edits, so accepted choices apply to the pages drawn next.
 */
#include "QtPagePrinter.h"

#include <QPrintDialog>

QtPagePrinter::QtPagePrinter()
    : m_printer(QPrinter::HighResolution) {}

QPagedPaintDevice& QtPagePrinter::pages() {
    return m_printer;
}

bool QtPagePrinter::askUser(QWidget* parent, bool pageRange, const std::function<void(QDialog&)>& prepare) {
    QPrintDialog dialog(&m_printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (pageRange)
        options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    // Comes after the options, just before the dialog opens.
    if (prepare)
        prepare(dialog);
    return dialog.exec() == QDialog::Accepted;
}
