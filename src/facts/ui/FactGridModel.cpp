/*
 * Turns the fact map into a read-only table for one kind of fact. Nothing is cached: a view's
 * request for a role fetches the cell's summary from the map, and FactLook turns that into a
 * symbol, brush or sentence.
 */
#include "FactGridModel.h"

#include "FactLook.h"

#include <QBrush>

// The map is held by reference, so it must outlive the model.
FactGridModel::FactGridModel(const FactMap& map, FactKind kind, QLocale locale, QObject* parent)
    : QAbstractTableModel(parent)
    , m_map(map)
    , m_kind(kind)
    , m_locale(std::move(locale)) {}

int FactGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : Size;
}

int FactGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Size;
}

FactSummary FactGridModel::summaryAt(int row, int column) const {
    return m_map.summaryOf(m_kind, row, column);
}

QVariant FactGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    const FactSummary summary = summaryAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return FactLook::symbol(summary.state);
    case Qt::BackgroundRole:
        return QBrush(FactLook::background(summary.state));
    case Qt::ForegroundRole:
        return QBrush(FactLook::text(summary.state));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return FactLook::describe(FactLook::factWords(m_kind, index.row(), index.column()), summary, m_locale);
    default:
        return QVariant();
    }
}

// Sections count from 0, so the section number is itself the operand and serves rows and columns
// alike.
QVariant FactGridModel::headerData(int section, Qt::Orientation, int role) const {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::number(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}
