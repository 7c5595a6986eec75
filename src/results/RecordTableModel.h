#pragma once

#include "results/store/DatabaseConnection.h"

#include <QAbstractTableModel>

// One grid of the training-record window over rows read in one go: the pairs (columns Name, Datei,
// NameNr) or the results (columns NameNr, Datum, Score). The rows keep the order of the query's
// fields (NameNr, Name, Datei and DatNr, NameNr, Datum, Score); the grid's columns pick from them.
// The grid gets the rows read in batches: the first batch at once, the next ones as the grid is
// scrolled down (fetchMore) or a row further down is revealed, so that a folder of hundreds of
// thousands of pairs does not hand them all to the view and to assistive technology at once.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Kind { Pairs, Results };
    // The grid columns of each kind.
    enum PairColumn { PairName, PairKey, PairNumber };
    enum ResultColumn { ResultNameNumber, ResultDate, ResultScore };

    // The rows the grid gets at a time.
    static constexpr int Batch = 500;

    explicit RecordTableModel(Kind kind, QObject* parent = nullptr);

    void setRows(DatabaseConnection::Rows rows);
    void clear() { setRows({}); }
    const DatabaseConnection::Rows& rows() const { return m_rows; }
    // The row's fields in query order; empty for a row that does not exist.
    QVariantList row(int index) const { return m_rows.value(index); }
    // Every row read, whether or not the grid has it yet (rowCount() counts those it has).
    int rowsRead() const { return static_cast<int>(m_rows.size()); }
    // Hands the grid every row up to `index` (a row that was read).
    void reveal(int index);
    // The row whose number (NameNr of a pair, DatNr of a result) is `number`; -1 when there is none.
    int rowOf(const QVariant& number) const;
    void setTitles(const QStringList& titles);

    // "ddd dd. MMM yyyy, hh:mm" and five blanks, in the user's language; the stored text as it is
    // when it is no stored time.
    static QString displayDate(const QString& stored);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // The query field shown in a grid column.
    int fieldOf(int column) const;

    Kind m_kind;
    DatabaseConnection::Rows m_rows;
    // The rows the grid has: the first m_shown of m_rows.
    int m_shown = 0;
    QStringList m_titles;
};
