#pragma once

#include "classreport/ClassReportRow.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

// The class report as a read-only table, one row per player. The display role gives the texts as
// the window shows them (numbers and dates in the interface language's form); SortRole gives
// numbers as numbers and days as days, so that a sorted column follows their values, an empty
// value below every other.
class ClassReportModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Player, Drills, TasksAnswered, Average, Best, Change, LastDrill, WeakestFacts, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    explicit ClassReportModel(QObject* parent = nullptr);

    void setRows(QList<ClassReportRow> rows);
    // The language and country whose numbers and dates the table shows (the default locale until set).
    void setLocale(const QLocale& locale);
    const QList<ClassReportRow>& rows() const { return m_rows; }
    QStringList titles() const;

    // The texts of a mean and of a change: one decimal, a change with its sign.
    static QString averageText(const QVariant& average, const QLocale& locale = QLocale());
    static QString changeText(const QVariant& change, const QLocale& locale = QLocale());

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(const ClassReportRow& row, int column) const;
    QVariant sortValue(const ClassReportRow& row, int column) const;

    QList<ClassReportRow> m_rows;
    QLocale m_locale;
};
