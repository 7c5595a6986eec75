/*
 * Paints keyboard focus as a solid frame in the window-text colour. drawPrimitive puts it in place
 * of the base style's focus rectangle, except for tool buttons, whose frame drawComplexControl
 * adds after the base style has painted the button, so that nothing covers it.
 */
#include "FocusRingStyle.h"

#include <QPainter>
#include <QStyleOption>

FocusRingStyle::FocusRingStyle(QObject* parent) {
    setParent(parent);
}

QColor FocusRingStyle::ringColour(const QPalette& palette) {
    return palette.color(QPalette::WindowText);
}

void FocusRingStyle::drawRing(const QRect& rect, const QPalette& palette, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ringColour(palette), RingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half its width is taken in on each side. With a width of 2
    // the inset is 1, and a 20 by 10 rectangle is stroked along 18 by 8, which keeps the ring
    // inside the rectangle.
    constexpr double Inset = RingWidth / 2.0;
    painter->drawRect(QRectF(rect).adjusted(Inset, Inset, -Inset, -Inset));
    painter->restore();
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element == PE_FrameFocusRect && qstyleoption_cast<const QStyleOptionToolButton*>(option))
        return; // drawn around the whole button by drawComplexControl
    if (element == PE_FrameFocusRect)
        drawRing(option->rect, option->palette, painter);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ToolButton && widget && widget->hasFocus())
        drawRing(option->rect, option->palette, painter);
}
