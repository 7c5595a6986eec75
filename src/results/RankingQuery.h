#pragma once

#include "results/RankingRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;

// The two queries of the results table. Both read every row at once, so no result set stays open.
namespace RankingQuery {

// All results of one exercise key recorded from midnight at the start of `from` up to midnight at
// the start of `to`, best percentage first; equal percentages get consecutive ranks in the order
// the engine returns them. An end date of today therefore leaves out today's results. Throws
// EngineError.
QList<RankingRow> rank(DatabaseConnection& connection, const QString& exerciseKey, const QDate& from, const QDate& to);

// Every exercise key stored in Namen.DB once, in ascending order. Throws EngineError.
QStringList exerciseList(DatabaseConnection& connection);

} // namespace RankingQuery
