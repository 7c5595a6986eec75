#include "RecordGridDelegate.h"

RecordGridDelegate::RecordGridDelegate(int numberColumn, int centredColumn, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_numberColumn(numberColumn)
    , m_centredColumn(centredColumn) {}

void RecordGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == m_numberColumn) {
        option->palette.setColor(QPalette::Text, Qt::red);
        option->palette.setColor(QPalette::HighlightedText, Qt::red);
        option->displayAlignment = Qt::AlignCenter;
    }
    if (index.column() == m_centredColumn)
        option->displayAlignment = Qt::AlignCenter;
}
