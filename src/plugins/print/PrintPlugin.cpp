/*
 * Hands the caller a new printer to own at each call.
 */
#include "PrintPlugin.h"

#include "QtPagePrinter.h"

std::unique_ptr<PagePrinter> PrintPlugin::makePrinter() {
    return std::make_unique<QtPagePrinter>();
}
