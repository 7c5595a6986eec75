#pragma once

#include "platform/ui/PrinterFactory.h"

#include <QPrinter>

// A printer of Qt Print Support and its print dialog.
class QtPagePrinter : public PagePrinter {
public:
    QtPagePrinter();

    QPagedPaintDevice& pages() override;
    bool askUser(QWidget* parent, bool pageRange, const std::function<void(QDialog&)>& prepare) override;

private:
    QPrinter m_printer;
};
