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

namespace {
void appendTwoDigits(QString& text, int value) {
    text += QLatin1Char(char('0' + value / 10 % 10));
    text += QLatin1Char(char('0' + value % 10));
}
} // namespace

// The C locale's "ddd, dd. MMM. yyyy  hh:mm", written by hand: a locale's formatter reads its
// pattern again for every call, which made up a sixth of a large export.
QString RankingModel::formatRecorded(const QDate& day, const QTime& time) {
    static const char* const DayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!day.isValid())
        return {};
    const int year = day.year();
    if (year < 1 || year > 9999) // outside what the stored form can hold; the locale knows the rest
        return QLocale::c().toString(day, QStringLiteral("ddd, dd. MMM. yyyy")) + QStringLiteral("  ") +
               QLocale::c().toString(time, QStringLiteral("hh:mm"));
    QString text;
    text.reserve(25);
    text += QLatin1String(DayNames[day.dayOfWeek() - 1]);
    text += QLatin1String(", ");
    appendTwoDigits(text, day.day());
    text += QLatin1String(". ");
    text += QLatin1String(MonthNames[day.month() - 1]);
    text += QLatin1String(". ");
    appendTwoDigits(text, year / 100);
    appendTwoDigits(text, year % 100);
    text += QLatin1String("  ");
    if (time.isValid()) {
        appendTwoDigits(text, time.hour());
        text += QLatin1Char(':');
        appendTwoDigits(text, time.minute());
    }
    return text;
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
