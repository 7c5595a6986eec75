#pragma once

#include "results/RankingRow.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QStringList>

class DatabaseConnection;

// The ranking of the results table as a read-only table: Rang, Name, Score, Datum. The rows are
// copied out of the query, so the model never holds a result set open. The column titles are set
// by the interface texts through setHeaderData().
class RankingModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Rank, Name, Score, Recorded, ColumnCount };

    explicit RankingModel(QObject* parent = nullptr);

    // Runs the ranking query and shows its rows. Throws EngineError; the model is then empty.
    void load(DatabaseConnection& connection, const QString& exerciseKey, const QDate& from, const QDate& to);
    void setRows(QList<RankingRow> rows);
    void clear();
    const QList<RankingRow>& rows() const { return m_rows; }
    QStringList titles() const { return m_titles; }

    // "Mon, 05. Mar. 2001  14:30": English day and month abbreviations whatever the system locale.
    static QString formatRecorded(const QDate& day, const QTime& time);
    // The same text written into `out`, which has room for RecordedTextRoom characters: its
    // length, 0 for a null day, or -1 for a year outside 1 to 9999, which only formatRecorded() writes.
    static constexpr qsizetype RecordedTextRoom = 32;
    static qsizetype writeRecorded(const QDate& day, const QTime& time, char16_t* out);
    // The texts of one row as the grid shows them, column by column.
    static QStringList displayTexts(const RankingRow& row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<RankingRow> m_rows;
    QStringList m_titles;
};
