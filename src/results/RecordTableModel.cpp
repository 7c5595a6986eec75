/*
 * Serves query rows to a grid, keeping the complete set in m_rows and exposing only the first
 * m_shown of them. setRows() starts with one batch, canFetchMore() and fetchMore() let the view
 * ask for more, and reveal() is where the shown part grows. data() picks the query field for a
 * grid column through fieldOf() and formats result dates on the way out.
 */
#include "results/RecordTableModel.h"

#include "results/store/StoredDateTime.h"

#include <QLocale>
#include <algorithm>

RecordTableModel::RecordTableModel(Kind kind, QObject* parent)
    : QAbstractTableModel(parent)
    , m_kind(kind) {
    m_titles = kind == Kind::Pairs
                   ? QStringList{QStringLiteral("Name"), QStringLiteral("Datei"), QStringLiteral("NameNo")}
                   : QStringList{QStringLiteral("NameNo"), QStringLiteral("Datum"), QStringLiteral("Score %")};
}

// Searches all rows read, so the row found may lie beyond rowCount() and then needs reveal()
// before the view can reach it. Field 0 holds the number in both kinds.
int RecordTableModel::rowOf(const QVariant& number) const {
    if (!number.isValid())
        return -1;
    for (qsizetype index = 0; index < m_rows.size(); ++index)
        if (m_rows.at(index).value(0) == number)
            return static_cast<int>(index);
    return -1;
}

void RecordTableModel::setRows(DatabaseConnection::Rows rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_shown = std::min(rowsRead(), Batch);
    endResetModel();
}

void RecordTableModel::reveal(int index) {
    // With no rows read this gives -1, which the next test turns away.
    index = std::min(index, rowsRead() - 1);
    if (index < m_shown)
        return;
    // rowCount() returns m_shown, so it may change only between the begin and end calls. With 1200
    // rows read and 500 shown, fetchMore() asks for index 999, then for 1499, which is cut to
    // 1199.
    beginInsertRows(QModelIndex(), m_shown, index);
    m_shown = index + 1;
    endInsertRows();
}

bool RecordTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_shown < rowsRead();
}

void RecordTableModel::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid())
        reveal(m_shown + Batch - 1);
}

void RecordTableModel::setTitles(const QStringList& titles) {
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QString RecordTableModel::displayDate(const QString& stored) {
    QDate day;
    QTime time;
    if (!StoredDateTime::parse(stored, &day, &time))
        return stored;
    return QLocale().toString(QDateTime(day, time), QStringLiteral("ddd dd. MMM yyyy, hh:mm")) +
           QStringLiteral("     ");
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shown;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

int RecordTableModel::fieldOf(int column) const {
    if (m_kind == Kind::Pairs)
        return column == PairName ? 1 : column == PairKey ? 2 : 0;
    return column + 1; // NameNr, Datum, Score follow DatNr
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown || role != Qt::DisplayRole)
        return {};
    const QVariant value = m_rows.at(index.row()).value(fieldOf(index.column()));
    if (m_kind == Kind::Results && index.column() == ResultDate)
        return displayDate(value.toString());
    return value;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty title for a section past the end of the list, so a shorter list
    // passed to setTitles() does no harm.
    return m_titles.value(section);
}
