#include "RankingModel.h"

#include "RankingQuery.h"

#include <QLocale>

RankingModel::RankingModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_titles{QStringLiteral("Rang"), QStringLiteral("Name"), QStringLiteral("Score"), QStringLiteral("Datum")} {}

void RankingModel::load(DatabaseConnection& connection, const QString& exerciseKey, const QDate& from,
                        const QDate& to) {
    clear();
    setRows(RankingQuery::rank(connection, exerciseKey, from, to));
}

void RankingModel::setRows(QList<RankingRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void RankingModel::clear() {
    setRows({});
}

QString RankingModel::formatRecorded(const QDate& day, const QTime& time) {
    if (!day.isValid())
        return {};
    const QLocale english = QLocale::c();
    return english.toString(day, QStringLiteral("ddd, dd. MMM. yyyy")) + QStringLiteral("  ") +
           english.toString(time, QStringLiteral("hh:mm"));
}

QStringList RankingModel::displayTexts(const RankingRow& row) {
    return {QString::number(row.rank), row.name, row.score.isNull() ? QString() : row.score.toString(),
            formatRecorded(row.recordedDay, row.recordedTime)};
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole)
        return {};
    const RankingRow& row = m_rows.at(index.row());
    switch (index.column()) {
    case Rank:
        return row.rank;
    case Name:
        return row.name;
    case Score:
        return row.score;
    case Recorded:
        return formatRecorded(row.recordedDay, row.recordedTime);
    default:
        return {};
    }
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return m_titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RankingModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    m_titles[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags RankingModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
