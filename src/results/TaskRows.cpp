/*
 * Writes, deletes and reads back the task list of one result, as rows found by DatNr and ordered
 * by Pos. Verdicts pass through AnsweredTask in both directions, as text in the table. No
 * transaction is opened here: insert() may run several statements, and only the caller's
 * transaction makes them succeed or fail together.
 */
#include "results/TaskRows.h"

#include "results/store/DatabaseConnection.h"

#include <algorithm>
#include <limits>

namespace TaskRows {

namespace {
// Rows per statement: eight values each, well below the bound values one statement may take.
constexpr qsizetype RowsPerStatement = 100;

// A text field cut to its length; never null, which the engines would store as NULL.
QString field(const QString& text) {
    return text.isEmpty() ? QStringLiteral("") : text.left(AnsweredTask::TextLength);
}
} // namespace

void insert(DatabaseConnection& connection, int datNr, int nameNr, const QString& storedDate,
            const AnsweredTasks& tasks) {
    // 250 tasks go out as the indexes 0 to 99, 100 to 199 and 200 to 249; an empty list runs no
    // statement.
    for (qsizetype first = 0; first < tasks.size(); first += RowsPerStatement) {
        const qsizetype last = std::min(tasks.size(), first + RowsPerStatement);
        QString sql = QStringLiteral("INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                                     "VALUES ");
        // These three values are the same in every row and are bound once. Each row adds five of
        // its own, so a full statement carries 503 bindings.
        DatabaseConnection::Bindings values{{QStringLiteral(":datNr"), datNr},
                                            {QStringLiteral(":nameNr"), nameNr},
                                            {QStringLiteral(":datum"), storedDate}};
        for (qsizetype i = first; i < last; ++i) {
            const AnsweredTask& task = tasks.at(i);
            const QString n = QString::number(i);
            if (i > first)
                sql += QLatin1String(", ");
            // arg() replaces every %1 with the index, so index 3 gets :pos3, :task3 and so on, and
            // no two rows share a name.
            sql +=
                QStringLiteral("(:datNr, :pos%1, :nameNr, :task%1, :answer%1, :verdict%1, :millis%1, :datum)").arg(n);
            // Pos comes from the index in the whole list, not in the batch: the second statement
            // starts at Pos 101.
            values.append({QStringLiteral(":pos") + n, int(i + 1)});
            values.append({QStringLiteral(":task") + n, field(task.task)});
            values.append({QStringLiteral(":answer") + n, field(task.answer)});
            values.append({QStringLiteral(":verdict") + n, AnsweredTask::verdictText(task.verdict)});
            // Limited before the cast, which would otherwise change a value too large for an int;
            // a negative time is stored as 0.
            values.append({QStringLiteral(":millis") + n,
                           int(std::clamp<qint64>(task.millis, 0, std::numeric_limits<int>::max()))});
        }
        connection.execute(sql, values);
    }
}

int removeOfResult(DatabaseConnection& connection, int datNr) {
    return connection.execute(QStringLiteral("DELETE FROM Tasks WHERE DatNr = :datNr"),
                              {{QStringLiteral(":datNr"), datNr}});
}

AnsweredTasks ofResult(DatabaseConnection& connection, int datNr) {
    AnsweredTasks tasks;
    const DatabaseConnection::Rows rows = connection.select(
        QStringLiteral("SELECT Task, Answer, Verdict, Millis FROM Tasks WHERE DatNr = :datNr ORDER BY Pos"),
        {{QStringLiteral(":datNr"), datNr}});
    // Pos is not handed back, so after a row that is left out the list index no longer matches Pos
    // - 1.
    for (const QVariantList& row : rows)
        if (const std::optional<TaskVerdict> verdict = AnsweredTask::verdictOf(row.value(2).toString()))
            tasks.append({row.value(0).toString(), row.value(1).toString(), *verdict, row.value(3).toLongLong()});
    return tasks;
}

} // namespace TaskRows
