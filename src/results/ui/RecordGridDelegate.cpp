#include "RecordGridDelegate.h"

RecordGridDelegate::RecordGridDelegate(int numberColumn, int centredColumn, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_numberColumn(numberColumn)
    , m_centredColumn(centredColumn) {}

void RecordGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == m_numberColumn) {
        option->palette.setColor(QPalette::Text, numberColour());
        option->palette.setColor(QPalette::HighlightedText, numberColour());
        option->palette.setColor(QPalette::Highlight,
                                 selectedNumberBackground(option->palette.color(QPalette::Highlight)));
        option->displayAlignment = Qt::AlignCenter;
    }
    if (index.column() == m_centredColumn)
        option->displayAlignment = Qt::AlignCenter;
}

QColor RecordGridDelegate::selectedNumberBackground(const QColor& highlight) {
    // A tint of the selection colour: the row still shows as selected, and the red number on it
    // reads as well as on an unselected row.
    constexpr int Tint = 25;
    auto mix = [](int channel) { return (channel * Tint + 255 * (100 - Tint)) / 100; };
    return QColor(mix(highlight.red()), mix(highlight.green()), mix(highlight.blue()));
}
