#pragma once

#include <QtPlugin>
#include <functional>
#include <memory>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// A printer as the print plug-in makes it: the printer chosen and its settings, kept between
// prints, and the device the program draws the pages on. Only the plug-in knows what it is.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;

    // The pages are drawn on this: its page layout, resolution and the range of pages chosen
    // (pageRanges(); empty for all).
    virtual QPagedPaintDevice& pages() = 0;
    // Shows the print dialog over `parent`, with a choice of pages when `pageRange` is set;
    // `prepare` is given the dialog before it is shown. True when the user accepted it; the
    // printer then holds what was chosen.
    virtual bool askUser(QWidget* parent, bool pageRange, const std::function<void(QDialog&)>& prepare) = 0;
};

// The root object of the print plug-in.
class PrinterFactory {
public:
    virtual ~PrinterFactory() = default;

    // A printer set to the system's default printer, printing at high resolution.
    virtual std::unique_ptr<PagePrinter> makePrinter() = 0;
};

#define PrinterFactory_iid "org.quentara.PrinterFactory/1"
Q_DECLARE_INTERFACE(PrinterFactory, PrinterFactory_iid)
