/*
 * Holds the report rows and answers a view's questions about them by role: display() turns a field
 * into text in m_locale, sortValue() gives the same field in a form that compares by value. Both
 * switch over Column, as does headerData(), so a new column needs a case in all three. Rows and
 * locale change only inside a model reset, which makes attached views and proxies read everything
 * again.
 */
#include "classreport/ClassReportModel.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {
// Below every value a column holds: empty cells sort together at one end.
constexpr double NoValue = -std::numeric_limits<double>::infinity();
} // namespace

ClassReportModel::ClassReportModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void ClassReportModel::setRows(QList<ClassReportRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Numbers and dates in the cells depend on the locale. The reset also makes views ask headerData()
// again, which picks up a newly installed translation.
void ClassReportModel::setLocale(const QLocale& locale) {
    beginResetModel();
    m_locale = locale;
    endResetModel();
}

// Asked from headerData(), so an export carries the same titles, in the same order, as the table
// header.
QStringList ClassReportModel::titles() const {
    QStringList titles;
    for (int column = 0; column < ColumnCount; ++column)
        titles.append(headerData(column, Qt::Horizontal).toString());
    return titles;
}

QString ClassReportModel::averageText(const QVariant& average, const QLocale& locale) {
    return average.isNull() ? QString() : locale.toString(average.toDouble(), 'f', 1);
}

QString ClassReportModel::changeText(const QVariant& change, const QLocale& locale) {
    if (change.isNull())
        return QString();
    const double value = change.toDouble();
    // A change that rounds to 0.0 shows no sign.
    const QString digits = locale.toString(std::abs(value), 'f', 1);
    if (digits == locale.toString(0.0, 'f', 1))
        return digits;
    return (value > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + digits;
}

int ClassReportModel::rowCount(const QModelIndex& parent) const {
    // A cell of a table has no children, so a valid parent must report no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ClassReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ClassReportRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case SortRole:
        return sortValue(row, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == Player || index.column() == WeakestFacts || index.column() == LastDrill)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ClassReportModel::display(const ClassReportRow& row, int column) const {
    switch (column) {
    case Player:
        return row.name;
    case Drills:
        return m_locale.toString(row.drills);
    case TasksAnswered:
        return row.tasksAnswered.isNull() ? QString() : m_locale.toString(row.tasksAnswered.toInt());
    case Average:
        return averageText(row.average, m_locale);
    case Best:
        return row.best.isNull() ? QString() : m_locale.toString(row.best.toInt());
    case Change:
        return changeText(row.change, m_locale);
    case LastDrill:
        return m_locale.toString(row.lastDrill, QLocale::ShortFormat);
    case WeakestFacts:
        return row.weakestFacts.join(QStringLiteral(", "));
    default:
        return {};
    }
}

// Numbers go out as doubles, so that the values of one column compare as one type; as text, 100
// would sort before 95. A missing value becomes NoValue.
QVariant ClassReportModel::sortValue(const ClassReportRow& row, int column) const {
    const auto number = [](const QVariant& value) { return value.isNull() ? NoValue : value.toDouble(); };
    switch (column) {
    case Player:
        return row.name;
    case Drills:
        return double(row.drills);
    case TasksAnswered:
        return number(row.tasksAnswered);
    case Average:
        return number(row.average);
    case Best:
        return number(row.best);
    case Change:
        return number(row.change);
    case LastDrill:
        // The day number orders days across months and years.
        return double(row.lastDrill.toJulianDay());
    case WeakestFacts:
        return row.weakestFacts.join(QStringLiteral(", "));
    default:
        return {};
    }
}

QVariant ClassReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles keep the default answers of the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Player:
        return tr("Player");
    case Drills:
        return tr("Drills");
    case TasksAnswered:
        return tr("Tasks answered");
    case Average:
        return tr("Average %");
    case Best:
        return tr("Best %");
    case Change:
        return tr("Change");
    case LastDrill:
        return tr("Last drill");
    case WeakestFacts:
        return tr("Weakest facts");
    default:
        return {};
    }
}
