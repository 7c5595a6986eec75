/*
 * Gives each column of the ranking its look by changing the style option before the cell is
 * painted.
 */
#include "RankingGridDelegate.h"

#include "results/RankingModel.h"

QColor RankingGridDelegate::background(int column) {
    switch (column) {
    case RankingModel::Rank:
        return QColor(240, 202, 166);
    case RankingModel::Score:
        return QColor(240, 251, 255);
    default: // name and date
        return QColor(192, 220, 192);
    }
}

void RankingGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Has to follow the base call, which fills the option from the model and would overwrite the
    // colour set here.
    option->backgroundBrush = background(index.column());
    if (index.column() == RankingModel::Rank)
        option->font.setBold(true);
    if (index.column() == RankingModel::Recorded)
        option->displayAlignment = Qt::AlignCenter;
}
