/*
 * Keeps each control's designed rectangle and font, and derives the current geometry from them. A
 * resize goes through place, which recomputes the factors and then repositions every item. Since
 * scaling starts from the designed values each time, rounding errors do not build up over repeated
 * resizes.
 */
#include "ScaledPlacement.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

QFont scaledFont(QFont font, double factor) {
    // A font sized in pixels reports a point size of -1, so the unit in use is the one scaled. The
    // floor of 1 keeps the size positive, as Qt requires.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(font.pointSizeF() * factor, 1.0));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(static_cast<int>(std::lround(font.pixelSize() * factor)), 1));
    return font;
}

} // namespace

ScaledPlacement::ScaledPlacement(QSize designed)
    : m_designed(designed) {}

QSize ScaledPlacement::minimum() const {
    return QSize(static_cast<int>(std::ceil(m_designed.width() * SmallestFactor)),
                 static_cast<int>(std::ceil(m_designed.height() * SmallestFactor)));
}

void ScaledPlacement::add(QWidget* widget, const QRect& place, double fontScale) {
    // Placed at once with the current factors, so a control added after a resize fits too.
    m_items.append({widget, place, scaledFont(widget->font(), fontScale)});
    placeItem(m_items.last());
}

void ScaledPlacement::addAutoSized(QWidget* widget, const QPoint& topLeft) {
    add(widget, QRect(topLeft, QSize()));
}

int ScaledPlacement::x(int designedX) const {
    return static_cast<int>(std::lround(designedX * m_xFactor));
}

QRect ScaledPlacement::scaled(const QRect& designedPlace) const {
    const int left = x(designedPlace.left());
    const int top = static_cast<int>(std::lround(designedPlace.top() * m_yFactor));
    // Edges are rounded, not the width, so touching boxes still touch. At factor 1.5, left 5 and
    // width 5 give edges 8 and 15, and a neighbour at 10 also starts at 15.
    const int right = static_cast<int>(std::lround((designedPlace.left() + designedPlace.width()) * m_xFactor));
    const int bottom = static_cast<int>(std::lround((designedPlace.top() + designedPlace.height()) * m_yFactor));
    return QRect(left, top, right - left, bottom - top);
}

void ScaledPlacement::place(QSize actual) {
    m_xFactor = static_cast<double>(actual.width()) / m_designed.width();
    m_yFactor = static_cast<double>(actual.height()) / m_designed.height();
    m_fontFactor = std::min(m_xFactor, m_yFactor);
    for (const Item& item : m_items)
        placeItem(item);
}

void ScaledPlacement::placeItem(const Item& item) const {
    // The font comes first because adjustSize measures the text with it.
    item.widget->setFont(scaledFont(item.font, m_fontFactor));
    if (item.place.size().isEmpty()) {
        item.widget->move(scaled(item.place).topLeft());
        item.widget->adjustSize();
    } else {
        item.widget->setGeometry(scaled(item.place));
    }
}
