#pragma once

#include <QStyledItemDelegate>

// Draws a cell of the fact map in its state's colour, the current cell too: instead of the
// selection colour, which would hide the state, the current cell gets a thick frame in the text
// colour of its state.
class FactCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
