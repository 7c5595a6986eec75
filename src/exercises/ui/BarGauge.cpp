/*
 * Clamps a percentage to 0..100, then repaints and reports it to accessibility only if it changed.
 */
#include "BarGauge.h"

#include "GaugeAccessibility.h"

#include <QPainter>
#include <algorithm>

BarGauge::BarGauge(QWidget* parent)
    : QWidget(parent) {
    installGaugeAccessibility();
}

void BarGauge::setValue(int value) {
    value = std::clamp(value, 0, 100);
    if (value == m_value)
        return;
    m_value = value;
    update();
    reportGaugeValue(this, value);
}

void BarGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    // The frame takes one pixel on each side: at width 102 and value 50 the fill is 100 * 50 / 100
    // = 50 pixels.
    const int filled = (width() - 2) * m_value / 100;
    painter.fillRect(QRect(1, 1, filled, height() - 2), QColor(0, 0, 255));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
}
