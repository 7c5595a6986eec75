#pragma once

#include <QStyledItemDelegate>

// How the training record's grids paint the pair number: red and centred, also in a selected row;
// the score is centred too.
class RecordGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The columns painted red and centred, and those only centred.
    RecordGridDelegate(int numberColumn, int centredColumn, QObject* parent = nullptr);

    // A red dark enough to read on white and on a selected row.
    static QColor numberColour() { return QColor(176, 0, 0); }
    // What the number's cell shows in a selected row instead of the plain selection colour.
    static QColor selectedNumberBackground(const QColor& highlight);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int m_numberColumn;
    int m_centredColumn;
};
