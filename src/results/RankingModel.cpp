/*
 * Holds the ranked rows for a table view and turns them into cell values and texts. New rows,
 * whether loaded, set or cleared, pass through setRows, which swaps the list inside a model reset.
 * Cells and displayTexts get their date from formatRecorded, which lets writeRecorded fill a
 * buffer on the stack and turns to the C locale only when that reports a year it cannot write. The
 * export calls writeRecorded directly with its own buffer.
 */
#include "results/RankingModel.h"

#include "results/RankingQuery.h"

#include <QLocale>

// The titles are indexed by column, so their order has to follow the columns; setHeaderData can
// replace them.
RankingModel::RankingModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_titles{QStringLiteral("Rang"), QStringLiteral("Name"), QStringLiteral("Score"), QStringLiteral("Datum")} {}

void RankingModel::load(DatabaseConnection& connection, const QString& exerciseKey, const QDate& from,
                        const QDate& to) {
    // Cleared before the query runs: if it throws, the view is left empty instead of showing the
    // ranking of another key or period.
    clear();
    setRows(RankingQuery::rank(connection, exerciseKey, from, to));
}

void RankingModel::setRows(QList<RankingRow> rows) {
    // The list may change only between these two calls, as attached views drop their indexes and
    // read the row count again at the end of the reset.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void RankingModel::clear() {
    setRows({});
}

namespace {
// Widens unit by unit, which is right for ASCII only. No closing zero is written; the returned
// position is where the next part goes.
char16_t* writeText(char16_t* out, const char* text) {
    while (*text)
        *out++ = static_cast<char16_t>(*text++);
    return out;
}

// Writes the last two decimal digits, with a leading zero: 7 becomes "07".
char16_t* writeTwoDigits(char16_t* out, int value) {
    *out++ = static_cast<char16_t>(u'0' + value / 10 % 10);
    *out++ = static_cast<char16_t>(u'0' + value % 10);
    return out;
}
} // namespace

// The C locale's "ddd, dd. MMM. yyyy  hh:mm", written by hand into a buffer: a locale's formatter
// reads its pattern again for every call, and a text built piece by piece grows several times;
// both made up a large share of a large export.
qsizetype RankingModel::writeRecorded(const QDate& day, const QTime& time, char16_t* out) {
    static const char* const DayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // An invalid day gives an empty text whatever the time is; 0 is a valid length, unlike the -1
    // below.
    if (!day.isValid())
        return 0;
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    // The year is written as two pairs of digits, 2024 as 20 and 24, which covers 1 to 9999 only.
    // The test comes before the first write, so the buffer is untouched on -1.
    if (year < 1 || year > 9999)
        return -1;
    char16_t* const start = out;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the shift by one.
    out = writeText(out, DayNames[day.dayOfWeek() - 1]);
    out = writeText(out, ", ");
    out = writeTwoDigits(out, dayOfMonth);
    out = writeText(out, ". ");
    out = writeText(out, MonthNames[month - 1]);
    out = writeText(out, ". ");
    out = writeTwoDigits(out, year / 100);
    out = writeTwoDigits(out, year % 100);
    out = writeText(out, "  ");
    // A full text such as "Mon, 04. Mar. 2024  09:05" takes 25 units, which the buffer must hold;
    // without a valid time it ends after the two spaces.
    if (time.isValid()) {
        out = writeTwoDigits(out, time.hour());
        *out++ = u':';
        out = writeTwoDigits(out, time.minute());
    }
    return out - start;
}

QString RankingModel::formatRecorded(const QDate& day, const QTime& time) {
    char16_t text[RecordedTextRoom];
    const qsizetype length = writeRecorded(day, time, text);
    if (length >= 0)
        return QString::fromUtf16(text, length);
    // Outside what the stored form can hold; the locale knows the rest.
    return QLocale::c().toString(day, QStringLiteral("ddd, dd. MMM. yyyy")) + QStringLiteral("  ") +
           QLocale::c().toString(time, QStringLiteral("hh:mm"));
}

QStringList RankingModel::displayTexts(const RankingRow& row) {
    return {QString::number(row.rank), row.name, row.score.isNull() ? QString() : row.score.toString(),
            formatRecorded(row.recordedDay, row.recordedTime)};
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes of another model or outside the current rows, which m_rows.at() below must
    // not receive.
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
        // Handed out as stored, so a null score stays an empty cell and a number stays a number.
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
    // Row headers and other roles get Qt's default, which numbers the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RankingModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    m_titles[section] = value.toString();
    // Header views repaint a title only when told of the change.
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags RankingModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
