#pragma once

#include "classreport/ClassReportRow.h"

#include <QDate>
#include <QList>
#include <QString>

class DatabaseConnection;

// The figures of the class report, read for whole days: from midnight at the start of `from` to
// midnight after `to`. The grouping by player is done by the engine in one statement over Namen and
// Dat; where the task record (table Tasks) exists, one more statement reads its answers of the
// period.
namespace ClassReportQuery {

// The results of one drill only: the pairs whose exercise key starts with its stored exercise name
// and the "-" after it ("Add" takes "Add-12 No10", not "FractAdd-12 No10"). Empty: every drill.
struct Filter {
    QDate from;
    QDate to;
    QString exerciseName;
};

// The players with at least one result in the period, by name (as the engine orders bytes). The
// weakest facts are the tasks a player answered wrong, unreduced or late most often in the period;
// of facts with as many such answers, the one with the slower median answering time comes first,
// then the one whose text sorts first. Throws EngineError.
QList<ClassReportRow> report(DatabaseConnection& connection, const Filter& filter);

// The statement that groups the results by player: bound values :before (the first day of the period
// before), :from, :end (the day after the period) and, when `byExercise`, :keyFrom and :keyTo (the
// range of exercise keys). For comparisons with other clients of the same database.
QString groupingStatement(bool byExercise);

// Whether the database holds the task record.
bool hasTaskRecord(DatabaseConnection& connection);

// How many facts a player's row names at most.
inline constexpr int WeakestFactCount = 3;

} // namespace ClassReportQuery
