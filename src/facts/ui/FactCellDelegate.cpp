/*
 * Paints a cell without its selected and focused look, then frames it if it was selected, so the
 * state's colour stays visible.
 */
#include "FactCellDelegate.h"

#include <QBrush>
#include <QPainter>

void FactCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    const bool current = option.state & QStyle::State_Selected;
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);
    if (!current)
        return;
    const QColor frame = index.data(Qt::ForegroundRole).value<QBrush>().color();
    painter->save();
    painter->setPen(QPen(frame, 3));
    painter->setBrush(Qt::NoBrush);
    // Inset by 2 pixels so the 3-pixel pen, centred on the line, stays inside the cell.
    painter->drawRect(option.rect.adjusted(2, 2, -2, -2));
    painter->restore();
}
