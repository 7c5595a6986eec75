#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

// Places a drill window's controls at their designed places scaled to the window's size: at the
// designed size every control sits where it was drawn; a larger window enlarges boxes, buttons and
// digits alike, a smaller one shrinks them down to a floor at which every control still shows.
// Places follow width and height separately; fonts follow the smaller of the two factors, so that
// a text never outgrows its box.
class ScaledPlacement {
public:
    // The smallest factor of the designed size a drill window shrinks to.
    static constexpr double SmallestFactor = 1.0 / 4.0;

    explicit ScaledPlacement(QSize designed);

    QSize designed() const { return m_designed; }
    QSize minimum() const;

    // A control with a fixed place; its font at the designed size is its font now, times fontScale.
    void add(QWidget* widget, const QRect& place, double fontScale = 1.0);
    // A control that sizes itself to its text from a top-left corner.
    void addAutoSized(QWidget* widget, const QPoint& topLeft);

    // Places every control for a window of the given size.
    void place(QSize actual);

    // Designed coordinates in the window as it is now.
    int x(int designedX) const;
    QRect scaled(const QRect& designedPlace) const;
    double fontFactor() const { return m_fontFactor; }

private:
    struct Item {
        QWidget* widget;
        QRect place; // an empty size: sized to its text
        QFont font;
    };

    void placeItem(const Item& item) const;

    QSize m_designed;
    QList<Item> m_items;
    double m_xFactor = 1.0;
    double m_yFactor = 1.0;
    double m_fontFactor = 1.0;
};
