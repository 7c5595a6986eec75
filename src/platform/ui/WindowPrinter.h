#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>

class Messages;
class PagePrinter;
class QPagedPaintDevice;
class QWidget;

// The printer of one window, made through the print plug-in when the window first prints, and kept
// with the printer and settings the user chose until the window goes. Making a printer asks the
// print service for its printers, which takes time where none answers, so nothing is made before.
// Without the plug-in the window cannot print; the user is told so and nothing else changes.
class WindowPrinter {
public:
    explicit WindowPrinter(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~WindowPrinter();
    WindowPrinter(const WindowPrinter&) = delete;
    WindowPrinter& operator=(const WindowPrinter&) = delete;

    // The device the pages are drawn on, made at the first call; null with the cause in *error
    // (when given) when the print plug-in can't be loaded.
    QPagedPaintDevice* device(QString* error = nullptr);
    bool exists() const { return m_printer != nullptr; }

    // Shows the print dialog over `window`, with a choice of pages when `pageRange` is set, and
    // returns the device to draw on when the user accepts; null when cancelled. Without the print
    // plug-in, tells the user that printing is not available and returns null.
    QPagedPaintDevice* choose(QWidget& window, Messages& messages, bool pageRange);

    // The message shown when printing is not available, with the cause.
    static QString unavailableText(const QString& cause);

private:
    QPageLayout::Orientation m_orientation;
    std::unique_ptr<PagePrinter> m_printer;
};
