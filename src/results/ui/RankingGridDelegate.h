#pragma once

#include <QStyledItemDelegate>

// How the results table's grid paints its four columns: each column on its own background, the
// rank in bold, the date centred.
class RankingGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor background(int column);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
