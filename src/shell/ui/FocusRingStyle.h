#pragma once

#include <QProxyStyle>

// The program's style, with a focus ring that stands out from the tool row: a solid line in the
// text colour instead of the faint selection tint, so that a keyboard user sees which button
// Space or Enter will press.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int RingWidth = 2;

    explicit FocusRingStyle(QObject* parent = nullptr);

    static QColor ringColour(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // A tool button with the keyboard focus gets the ring around its whole face, also where the
    // underlying style draws none for raised-on-hover buttons.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    static void drawRing(const QRect& rect, const QPalette& palette, QPainter* painter);
};
