#include "PieGauge.h"

#include "GaugeAccessibility.h"

#include <QPainter>
#include <algorithm>

PieGauge::PieGauge(QWidget* parent)
    : QWidget(parent) {
    installGaugeAccessibility();
}

void PieGauge::setValue(int value) {
    value = std::clamp(value, 0, 100);
    if (value == m_value)
        return;
    m_value = value;
    update();
    reportGaugeValue(this, value);
}

void PieGauge::setColour(const QColor& colour) {
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void PieGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Round in a window stretched more one way than the other.
    const qreal side = std::min(width(), height());
    QRectF circle(0, 0, side, side);
    circle.moveCenter(QRectF(rect()).center());
    circle.adjust(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(circle);
    if (m_value > 0) {
        painter.setBrush(m_colour);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock; the
        // slice grows clockwise from twelve o'clock.
        painter.drawPie(circle, 90 * 16, -m_value * 360 * 16 / 100);
    }
    // The figure sits on a light plate so that it stays legible on every slice colour.
    const QString figure = QStringLiteral("%1%").arg(m_value);
    QRectF plate = painter.fontMetrics().boundingRect(figure).adjusted(-3, -1, 3, 1);
    plate.moveCenter(QRectF(rect()).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRoundedRect(plate, 3, 3);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, figure);
}
