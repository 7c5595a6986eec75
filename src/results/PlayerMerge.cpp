/*
 * Moves a player's pairs to another name in two stages: plan only reads and lists one step per
 * pair, and carryOut performs the steps. Inside the write transaction carryOut calls plan again
 * and compares the result with the agreed one, so what the user saw is what gets written; move
 * then handles each step as a rename or a merge. The new name is not checked in plan or carryOut,
 * so checkName has to be asked before them. otherNames supplies the names a merge can aim at.
 */
#include "results/PlayerMerge.h"

#include "results/ResultRecorder.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"

#include <algorithm>

namespace PlayerMerge {

namespace {

// The task record's schema name on SQLite, where its file is attached beside the other tables.
const QString TaskFileSchema = QStringLiteral("TasksFile");

// The name goes into the SQL text through arg(), because a table name cannot be a bound value.
QString taskTable(const DatabaseConnection& connection) {
    return connection.engine() == Engine::SQLite ? TaskFileSchema + QStringLiteral(".Tasks") : QStringLiteral("Tasks");
}

// For queries whose first row starts with a number; a result without rows reads as 0.
int count(DatabaseConnection& connection, const QString& sql, const DatabaseConnection::Bindings& values) {
    return connection.select(sql, values).value(0).value(0).toInt();
}

// Moves one pair: renamed, or its results (and their tasks) under the pair it joins, then removed.
void move(DatabaseConnection& connection, const Step& step, const QString& toName, bool tasks) {
    const DatabaseConnection::Bindings from{{QStringLiteral(":from"), step.from}};
    // Results refer to their pair by NameNr, so a rename carries them along and Dat needs no
    // change.
    if (step.into == 0) {
        connection.execute(QStringLiteral("UPDATE Namen SET Name = :name WHERE NameNr = :from"),
                           {{QStringLiteral(":name"), toName}, {QStringLiteral(":from"), step.from}});
        return;
    }
    const DatabaseConnection::Bindings fromInto{{QStringLiteral(":into"), step.into},
                                                {QStringLiteral(":from"), step.from}};
    // Results and tasks change their number before the pair is deleted; the other way round they
    // would for a while refer to a pair that is gone.
    connection.execute(QStringLiteral("UPDATE Dat SET NameNr = :into WHERE NameNr = :from"), fromInto);
    if (tasks)
        connection.execute(
            QStringLiteral("UPDATE %1 SET NameNr = :into WHERE NameNr = :from").arg(taskTable(connection)), fromInto);
    connection.execute(QStringLiteral("DELETE FROM Namen WHERE NameNr = :from"), from);
}

} // namespace

NameCheck checkName(const QString& name) {
    // Trimming serves only this test: a name with blanks around it passes and keeps them.
    if (name.trimmed().isEmpty())
        return NameCheck::Blank;
    // size() counts UTF-16 units, so a character outside the basic plane counts twice. A name of
    // exactly FieldLength units still passes.
    if (name.size() > ResultRecorder::FieldLength)
        return NameCheck::TooLong;
    return NameCheck::Fine;
}

int Plan::merges() const {
    return static_cast<int>(
        std::count_if(steps.cbegin(), steps.cend(), [](const Step& step) { return step.into != 0; }));
}

int Plan::results() const {
    int sum = 0;
    for (const Step& step : steps)
        sum += step.results;
    return sum;
}

// Example: Ann has pair 4 under key A and pair 7 under key B, and Bob has pair 9 under A. Moving
// every exercise of Ann to Bob gives the steps 4 into 9 and 7 into 0, so one merge and one rename.
Plan plan(DatabaseConnection& connection, int nameNr, bool everyExercise, const QString& newName) {
    Plan planned;
    planned.nameNr = nameNr;
    planned.everyExercise = everyExercise;
    planned.toName = newName;
    const DatabaseConnection::Rows pair = connection.select(
        QStringLiteral("SELECT Name, Datei FROM Namen WHERE NameNr = :nameNr"), {{QStringLiteral(":nameNr"), nameNr}});
    // An unknown number leaves fromName empty and the steps empty, which carryOut notices as a
    // difference when the pair has vanished since the agreement.
    if (pair.isEmpty())
        return planned;
    planned.fromName = pair.first().value(0).toString();
    // The fixed order matters because carryOut compares two lists of steps position by position.
    const DatabaseConnection::Rows pairs =
        everyExercise ? connection.select(
                            QStringLiteral("SELECT NameNr, Datei FROM Namen WHERE Name = :name ORDER BY Datei, NameNr"),
                            {{QStringLiteral(":name"), planned.fromName}})
                      : DatabaseConnection::Rows{{nameNr, pair.first().value(1)}};
    for (const QVariantList& row : pairs) {
        Step step;
        step.from = row.value(0).toInt();
        step.key = row.value(1).toString();
        // The pair a recording of the new name would use: exact and case-sensitive, the lowest number.
        const DatabaseConnection::Rows target = connection.select(
            QStringLiteral("SELECT NameNr FROM Namen WHERE Datei = :datei AND Name = :name ORDER BY NameNr LIMIT 1"),
            {{QStringLiteral(":datei"), step.key}, {QStringLiteral(":name"), newName}});
        if (!target.isEmpty()) {
            step.into = target.first().value(0).toInt();
            // The second test covers a name stored twice under one key: moving it onto itself with
            // pairs 4 and 9 finds 4 for both, and without the test 9 would be merged into 4.
            if (step.into == step.from || planned.fromName == newName)
                continue;
        }
        step.results = count(connection, QStringLiteral("SELECT COUNT(*) FROM Dat WHERE NameNr = :nameNr"),
                             {{QStringLiteral(":nameNr"), step.from}});
        planned.steps.append(step);
    }
    return planned;
}

Outcome carryOut(RecordNumbers& numbers, const Plan& agreed, Plan* done) {
    bool changed = false;
    const RecordNumbers::WriteOutcome outcome = numbers.writePatiently([&](DatabaseConnection& connection) {
        // On a server these row locks keep out every other instance's new pair, result and move
        // until the COMMIT; with SQLite the write lock holds them already.
        numbers.holdCounter(RecordNumbers::Counter::NameNumbers);
        // Both counters are held before the plan is read again; with the reading first, another
        // instance could add a pair between the check and the move.
        numbers.holdCounter(RecordNumbers::Counter::ResultNumbers);
        const Plan now = plan(connection, agreed.nameNr, agreed.everyExercise, agreed.toName);
        // Steps compare by from and into only. A result recorded since the agreement, say 13
        // instead of 12, does not stop the move, while an added or removed pair does.
        if (now.fromName != agreed.fromName || now.steps != agreed.steps) {
            changed = true;
            return false;
        }
        // Asked once for all steps, since an UPDATE on a missing task table would fail and end the
        // whole move.
        const bool tasks = hasTaskTable(connection);
        for (const Step& step : now.steps)
            move(connection, step, now.toName, tasks);
        // Filled before the COMMIT, so the caller may rely on it only when Outcome::Done comes
        // back.
        if (done)
            *done = now;
        return true;
    });
    if (outcome == RecordNumbers::WriteOutcome::Committed)
        return Outcome::Done;
    // Without a commit, the flag tells a plan that no longer matched from a wait the user gave up.
    return changed ? Outcome::Changed : Outcome::Cancelled;
}

// DISTINCT is needed because a name has a pair for each of its exercises and would otherwise be
// listed once per pair.
QStringList otherNames(DatabaseConnection& connection, const QString& name, const QString& key) {
    const DatabaseConnection::Rows rows =
        key.isEmpty()
            ? connection.select(QStringLiteral("SELECT DISTINCT Name FROM Namen WHERE Name <> :name ORDER BY Name"),
                                {{QStringLiteral(":name"), name}})
            : connection.select(
                  QStringLiteral(
                      "SELECT DISTINCT Name FROM Namen WHERE Datei = :datei AND Name <> :name ORDER BY Name"),
                  {{QStringLiteral(":datei"), key}, {QStringLiteral(":name"), name}});
    QStringList names;
    for (const QVariantList& row : rows)
        names.append(row.value(0).toString());
    return names;
}

bool hasTaskTable(DatabaseConnection& connection) {
    if (connection.engine() == Engine::PostgreSQL)
        return count(connection, connection.sql(SqlDialect::Statement::CountTable),
                     {{QStringLiteral(":name"), QStringLiteral("Tasks")}}) > 0;
    // The attached schema is looked up first, because naming an unattached one in the next query
    // is an error in SQLite and not a count of 0.
    if (count(connection, QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = :schema"),
              {{QStringLiteral(":schema"), TaskFileSchema}}) == 0)
        return false;
    return count(connection,
                 QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND name = 'Tasks'")
                     .arg(TaskFileSchema),
                 {}) > 0;
}

} // namespace PlayerMerge
