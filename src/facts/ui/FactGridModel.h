#pragma once

#include "facts/FactMap.h"

#include <QAbstractTableModel>
#include <QLocale>

// One grid of the fact map: the facts of one kind with both operands 0 to 10, the first operand by
// row and the second by column (so 7 times 8 and 8 times 7, one fact, show alike). Each cell shows
// its state's symbol on its colour; its accessible name and tool tip say the fact, its state and
// its figures in words.
class FactGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int Size = static_cast<int>(Fact::TableMax) + 1;

    FactGridModel(const FactMap& map, FactKind kind, QLocale locale, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    FactKind kind() const { return m_kind; }
    FactSummary summaryAt(int row, int column) const;

private:
    const FactMap& m_map;
    FactKind m_kind;
    QLocale m_locale;
};
