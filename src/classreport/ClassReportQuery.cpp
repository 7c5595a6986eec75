/*
 * Builds the class report in two steps. report() turns the filter into bound values with
 * boundsOf(), lets the engine group the results by player and makes one row from each group. If
 * there are rows and the Tasks table exists, addTasks() reads the single answers of the period and
 * fills in the count and the weakest facts, matching players by name. Both statements take their
 * values by the same placeholder names, so a name changed in boundsOf() must change in the
 * statements too.
 */
#include "classreport/ClassReportQuery.h"

#include "results/store/DatabaseConnection.h"
#include "results/store/StoredDateTime.h"

#include <QHash>
#include <algorithm>

namespace ClassReportQuery {

namespace {

// The bounds of the period and of the period of equal length before it, and the range of exercise
// keys of the filter, as bound values.
struct Bounds {
    DatabaseConnection::Bindings values;
    QString keyCondition;
};

// The end is exclusive, so the whole last day counts. For 8 to 14 March days is 7, which gives
// :before 1 March, :from 8 March and :end 15 March; the two periods meet at :from without a gap or
// an overlap.
Bounds boundsOf(const Filter& filter, const QString& keyField) {
    const qint64 days = filter.from.daysTo(filter.to) + 1;
    Bounds bounds;
    bounds.values = {{QStringLiteral(":before"), StoredDateTime::startOfDay(filter.from.addDays(-days))},
                     {QStringLiteral(":from"), StoredDateTime::startOfDay(filter.from)},
                     {QStringLiteral(":end"), StoredDateTime::startOfDay(filter.to.addDays(1))}};
    if (!filter.exerciseName.isEmpty()) {
        // Every key that starts with "<name>-" lies in ["<name>-", "<name>."): "." follows "-".
        bounds.keyCondition = QStringLiteral(" AND %1 >= :keyFrom AND %1 < :keyTo").arg(keyField);
        bounds.values.append({QStringLiteral(":keyFrom"), filter.exerciseName + QLatin1Char('-')});
        bounds.values.append({QStringLiteral(":keyTo"), filter.exerciseName + QLatin1Char('.')});
    }
    return bounds;
}

QVariant numberOrNull(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QVariant();
    return value.toDouble();
}

QVariant wholeOrNull(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QVariant();
    return value.toInt();
}

// What one player answered for one fact in the period.
struct FactAnswers {
    // Answers with the verdict wrong, unreduced or late. millis holds one entry for each answer,
    // weak or not, so its size is the number of answers.
    int weak = 0;
    QList<int> millis;
};

// Taken by value, because sorting must not disturb the caller's list. 800, 1000, 1400 and 3000
// have middle 2 and give (1000 + 1400) / 2 = 1200.
double median(QList<int> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
}

// Facts without a weak answer are left out, so the list may be shorter than WeakestFactCount or
// empty.
QStringList weakestOf(const QHash<QString, FactAnswers>& facts) {
    struct Candidate {
        QString task;
        int weak;
        double medianMillis;
    };
    QList<Candidate> candidates;
    for (auto fact = facts.cbegin(); fact != facts.cend(); ++fact)
        if (fact->weak > 0)
            candidates.append({fact.key(), fact->weak, median(fact->millis)});
    // The hash has no fixed order. The last comparison, by the task text, which is unique here,
    // makes the result the same on each run.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.weak != b.weak)
            return a.weak > b.weak;
        if (a.medianMillis != b.medianMillis)
            return a.medianMillis > b.medianMillis;
        return a.task < b.task;
    });
    QStringList weakest;
    for (const Candidate& candidate : candidates) {
        if (weakest.size() == WeakestFactCount)
            break;
        weakest.append(candidate.task);
    }
    return weakest;
}

// The answers of the task record in the period, counted per player into the rows. A median has no
// common SQL in the two engines, so the answers of each fact are gathered here.
void addTasks(DatabaseConnection& connection, const Filter& filter, QList<ClassReportRow>& rows) {
    const Bounds bounds = boundsOf(filter, QStringLiteral("N.Datei"));
    QHash<QString, QHash<QString, FactAnswers>> answers;
    connection.selectEach(
        QStringLiteral("SELECT N.Name, T.Task, T.Verdict, T.Millis FROM Tasks T JOIN Namen N ON N.NameNr = T.NameNr "
                       "WHERE T.Datum >= :from AND T.Datum < :end AND T.Verdict <> 'skipped'") +
            bounds.keyCondition,
        bounds.values, [&answers](const DatabaseConnection::Row& row) {
            FactAnswers& fact = answers[row.value(0).toString()][row.value(1).toString()];
            const QString verdict = row.value(2).toString();
            if (verdict == QLatin1String("wrong") || verdict == QLatin1String("unreduced") ||
                verdict == QLatin1String("late"))
                ++fact.weak;
            fact.millis.append(row.value(3).toInt());
        });
    // A player with no answers gets 0 and no facts, not null: the task record exists, it just
    // holds nothing for them in the period.
    for (ClassReportRow& row : rows) {
        const QHash<QString, FactAnswers> facts = answers.value(row.name);
        int answered = 0;
        for (const FactAnswers& fact : facts)
            answered += int(fact.millis.size());
        row.tasksAnswered = answered;
        row.weakestFacts = weakestOf(facts);
    }
}

} // namespace

// A CASE without ELSE yields NULL for rows outside its period, and AVG and MAX pass over NULL.
// HAVING drops players whose results all lie in the period before. report() reads the selected
// columns by index, so their order must stay.
QString groupingStatement(bool byExercise) {
    // One pass over the results of both periods (the index on Datum finds them); what lies before
    // :from counts only for the mean of the period before.
    return QStringLiteral("SELECT N.Name, "
                          "SUM(CASE WHEN D.Datum >= :from THEN 1 ELSE 0 END), "
                          "AVG(CASE WHEN D.Datum >= :from THEN D.Score END), "
                          "MAX(CASE WHEN D.Datum >= :from THEN D.Score END), "
                          "AVG(CASE WHEN D.Datum < :from THEN D.Score END), "
                          "MAX(D.Datum) "
                          "FROM Dat D JOIN Namen N ON N.NameNr = D.NameNr "
                          "WHERE D.Datum >= :before AND D.Datum < :end") +
           (byExercise ? QStringLiteral(" AND N.Datei >= :keyFrom AND N.Datei < :keyTo") : QString()) +
           QStringLiteral(" GROUP BY N.Name HAVING SUM(CASE WHEN D.Datum >= :from THEN 1 ELSE 0 END) > 0 "
                          "ORDER BY N.Name");
}

bool hasTaskRecord(DatabaseConnection& connection) {
    if (connection.engine() == Engine::SQLite)
        return connection.select(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Tasks')"))
                   .value(0)
                   .value(0)
                   .toInt() > 0;
    return connection
               .select(connection.sql(SqlDialect::Statement::CountTable),
                       {{QStringLiteral(":name"), QStringLiteral("Tasks")}})
               .value(0)
               .value(0)
               .toInt() > 0;
}

QList<ClassReportRow> report(DatabaseConnection& connection, const Filter& filter) {
    QList<ClassReportRow> rows;
    // An invalid or reversed period gives an empty report without asking the engine.
    if (!filter.from.isValid() || !filter.to.isValid() || filter.to < filter.from)
        return rows;
    const Bounds bounds = boundsOf(filter, QStringLiteral("N.Datei"));
    connection.selectEach(groupingStatement(!filter.exerciseName.isEmpty()), bounds.values,
                          [&rows](const DatabaseConnection::Row& row) {
                              ClassReportRow player;
                              player.name = row.value(0).toString();
                              player.drills = row.value(1).toInt();
                              player.average = numberOrNull(row.value(2));
                              player.best = wholeOrNull(row.value(3));
                              const QVariant before = numberOrNull(row.value(4));
                              // Without a mean on both sides the change stays null. A mean of 82.5
                              // after one of 80 gives 2.5.
                              if (!player.average.isNull() && !before.isNull())
                                  player.change = player.average.toDouble() - before.toDouble();
                              QTime time;
                              // MAX(D.Datum) spans both periods, but HAVING guarantees a result at
                              // or after :from, so the latest one lies in the period asked for.
                              StoredDateTime::parse(row.value(5).toString(), &player.lastDrill, &time);
                              rows.append(std::move(player));
                          });
    if (!rows.isEmpty() && hasTaskRecord(connection))
        addTasks(connection, filter, rows);
    return rows;
}

} // namespace ClassReportQuery
