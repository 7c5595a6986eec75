#pragma once

#include <QStyledItemDelegate>

// How the training record's grids paint the pair number: red and centred; the score is centred too.
class RecordGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The columns painted red and centred, and those only centred.
    RecordGridDelegate(int numberColumn, int centredColumn, QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int m_numberColumn;
    int m_centredColumn;
};
