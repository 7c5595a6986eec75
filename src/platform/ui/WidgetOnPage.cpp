/*
 * Paints a live widget onto a paint device by mapping widget coordinates to a viewport shrunk or
 * enlarged to fit.
 */
#include "WidgetOnPage.h"

#include <QPainter>
#include <QWidget>

bool WidgetOnPage::draw(QWidget& area, QPaintDevice& page) {
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const QRect viewport = painter.viewport();
    QSize size = area.size();
    // An 800 by 600 widget on a 4000 by 6000 viewport gets 4000 by 3000.
    size.scale(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
    painter.setWindow(area.rect());
    area.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return true;
}
