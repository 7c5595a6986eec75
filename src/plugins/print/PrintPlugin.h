#pragma once

#include "platform/ui/PrinterFactory.h"

#include <QObject>

// The root object of the print plug-in: makes the printers of the program's windows.
class PrintPlugin : public QObject, public PrinterFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrinterFactory_iid)
    Q_INTERFACES(PrinterFactory)

public:
    std::unique_ptr<PagePrinter> makePrinter() override;
};
