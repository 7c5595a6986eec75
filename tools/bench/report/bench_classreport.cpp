// Speed of the class report against the sqlite3 shell running the same grouping statement on the
// same files: 1,000 players, each with a pair for every one of the ten drills, and 1,000,000 results
// over the last year. For each case (a month of every drill, a month of one drill, a term of every
// drill) the program (query and table model) and the shell run in turn, several samples each; a
// sample of the program repeats the report a few times in one loop, a sample of the shell is one run
// of the shell executing the statement as many times, timed as a whole, its start included (see
// BenchSupport::SqliteShell; nothing is subtracted). Prints the engine's plan of the statement,
// medians, 90th percentiles, their ratios and the load average.
//
// With --socket, the same on a PostgreSQL server (its socket folder given, as bench_server takes
// it) against psql: the same shape of data made with generate_series, and for each case the program
// and psql in turn, each sample repeating the report a few times in one loop, and psql executing
// the same statement (prepared from the text the program sends, with its numbered parameters) as
// many times in one script, timed by its own \timing.
//
//   bench_classreport [--folder <parent folder>] [--samples N] [--keep]
//   bench_classreport --socket <server socket folder> [--samples N]

#include "BenchSupport.h"
#include "classreport/ClassReportModel.h"
#include "classreport/ClassReportQuery.h"
#include "classreport/ReportPeriod.h"
#include "platform/EngineError.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/NumberedPlaceholders.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/ServerAddress.h"
#include "results/store/ServerProbe.h"
#include "results/store/StoredDateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using BenchSupport::elapsedMs;
using BenchSupport::median;
using BenchSupport::percentile90;

namespace {

constexpr int Players = 1000;
constexpr int Results = 1000000;

// Reports per sample, on either engine.
constexpr int Repeats = 3;

[[noreturn]] void failed(const QString& text) {
    BenchSupport::fail(QStringLiteral("class report: ") + text);
}

void fill(DatabaseConnection& connection) {
    const QString now = StoredDateTime::toText(QDateTime::currentDateTime());
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM p WHERE j < :players - 1), "
                       "d(x, drill) AS (VALUES (0, 'Add'), (1, 'Subtract'), (2, 'Multiply'), (3, 'Divide'), "
                       "(4, 'Mixed'), (5, 'FractAdd'), (6, 'FractSubtract'), (7, 'FractMultiply'), "
                       "(8, 'FractDivide'), (9, 'FractMixed')) "
                       "INSERT INTO Namen (NameNr, Name, Datei) "
                       "SELECT p.j * 10 + d.x + 1, 'Pupil ' || p.j, d.drill || '-12 No10' FROM p, d"),
        {{QStringLiteral(":players"), Players}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i, abs(random()) % :pairs + 1, "
                       "datetime(:now, '-' || (abs(random()) % (365 * 86400)) || ' seconds'), abs(random()) % 101 "
                       "FROM r"),
        {{QStringLiteral(":results"), Results},
         {QStringLiteral(":pairs"), Players * 10},
         {QStringLiteral(":now"), now}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

// The bound values of a case, as the query binds them.
DatabaseConnection::Bindings bindingsOf(const ClassReportQuery::Filter& filter) {
    const qint64 days = filter.from.daysTo(filter.to) + 1;
    DatabaseConnection::Bindings values{
        {QStringLiteral(":before"), StoredDateTime::startOfDay(filter.from.addDays(-days))},
        {QStringLiteral(":from"), StoredDateTime::startOfDay(filter.from)},
        {QStringLiteral(":end"), StoredDateTime::startOfDay(filter.to.addDays(1))}};
    if (!filter.exerciseName.isEmpty()) {
        values.append({QStringLiteral(":keyFrom"), filter.exerciseName + QLatin1Char('-')});
        values.append({QStringLiteral(":keyTo"), filter.exerciseName + QLatin1Char('.')});
    }
    return values;
}

QString shellParameters(const DatabaseConnection::Bindings& values) {
    QString text;
    for (const auto& [name, value] : values)
        text += QStringLiteral(".parameter set %1 \"'%2'\"\n").arg(name, value.toString());
    return text;
}

struct Case {
    const char* what;
    ClassReportQuery::Filter filter;
    QList<double> program;
    QList<double> shell;
    qsizetype rows = 0;
};

// The three cases, for the periods before today.
QList<Case> casesOfToday() {
    const QDate today = QDate::currentDate();
    const ReportPeriod month = ReportPeriod::monthOf(today.addMonths(-1));
    const ReportPeriod term = ReportPeriod::termOf(today.addMonths(-6));
    return {{"a month, every drill", {month.from, month.to, QString()}, {}, {}},
            {"a month, one drill", {month.from, month.to, QStringLiteral("Multiply")}, {}, {}},
            {"a term, every drill", {term.from, term.to, QString()}, {}, {}}};
}

// The same shape as fill() makes in the SQLite files, on the server.
void fillServer(DatabaseConnection& connection) {
    const QString now = StoredDateTime::toText(QDateTime::currentDateTime());
    connection.begin();
    connection.execute(QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) SELECT p * 10 + d + 1, 'Pupil ' || p, "
                                      "(ARRAY['Add','Subtract','Multiply','Divide','Mixed','FractAdd','FractSubtract',"
                                      "'FractMultiply','FractDivide','FractMixed'])[d + 1] || '-12 No10' "
                                      "FROM generate_series(0, :players - 1) AS p, generate_series(0, 9) AS d"),
                       {{QStringLiteral(":players"), Players}});
    connection.execute(
        QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, floor(random() * :pairs) + 1, "
                       "CAST(:now AS timestamp) - make_interval(secs => floor(random() * 365 * 86400)), "
                       "floor(random() * 101) FROM generate_series(1, :results) AS i"),
        {{QStringLiteral(":pairs"), Players * 10},
         {QStringLiteral(":now"), now},
         {QStringLiteral(":results"), Results}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

void printTable(const QList<Case>& cases, const char* reference) {
    std::printf("%-24s %8s %10s %10s %10s %10s %8s %8s\n", "case", "players", "ms", "p90",
                qPrintable(QString::fromLatin1(reference) + QStringLiteral(" ms")),
                qPrintable(QString::fromLatin1(reference) + QStringLiteral(" p90")), "ratio", "p90 rat.");
    for (const Case& c : cases)
        std::printf("%-24s %8lld %10.2f %10.2f %10.2f %10.2f %8.2f %8.2f\n", c.what, static_cast<long long>(c.rows),
                    median(c.program), percentile90(c.program), median(c.shell), percentile90(c.shell),
                    median(c.program) / median(c.shell), percentile90(c.program) / percentile90(c.shell));
}

void printResults(const QList<Case>& cases, const char* prefix) {
    for (const Case& c : cases)
        std::printf("RESULT|%s%s|ms|%.3f|%.3f|%.2f|%.2f|<= 1.3, < 1000 ms\n", prefix, c.what, median(c.program),
                    median(c.shell), median(c.program) / median(c.shell),
                    percentile90(c.program) / percentile90(c.shell));
}

// The cases on the server whose socket lies in `socket`, in a database of their own.
void onServer(const QString& socket, int samples) {
    const QString databaseName = QStringLiteral("quentara_bench_report");
    const auto address = [&](const QString& database) {
        return QStringLiteral("postgresql://quentara@/%1?host=%2").arg(database, socket);
    };
    {
        DatabaseConnection admin{ServerAddress(address(QStringLiteral("postgres")))};
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(databaseName));
        admin.execute(QStringLiteral("CREATE DATABASE %1").arg(databaseName));
    }
    const QString server = address(databaseName);
    ServerProbe::createSchema(server);
    ResultsDatabase database;
    database.openServer(server);
    DatabaseConnection& connection = database.connection();
    const double fillMs = elapsedMs([&] { fillServer(connection); });
    std::printf("server filled with %d results of %d players in %.1f s\n", Results, Players, fillMs / 1000.0);

    QList<Case> cases = casesOfToday();
    for (const Case& c : cases) {
        std::printf("server plan of \"%s\":\n", c.what);
        for (const QVariantList& row : connection.select(
                 QStringLiteral("EXPLAIN ") + ClassReportQuery::groupingStatement(!c.filter.exerciseName.isEmpty()),
                 bindingsOf(c.filter)))
            std::printf("  %s\n", qPrintable(row.value(0).toString()));
    }

    // The program plans each statement with its values (an unnamed statement); the prepared
    // statement is planned so too, rather than switching to a generic plan after a few runs.
    ClassReportModel model;
    for (int sample = 0; sample < samples; ++sample) {
        for (Case& c : cases) {
            c.program.append(elapsedMs([&] {
                                 for (int repeat = 0; repeat < Repeats; ++repeat)
                                     model.setRows(ClassReportQuery::report(connection, c.filter));
                             }) /
                             Repeats);
            c.rows = model.rowCount();
            const NumberedPlaceholders statement = NumberedPlaceholders::of(
                ClassReportQuery::groupingStatement(!c.filter.exerciseName.isEmpty()), bindingsOf(c.filter));
            QStringList values;
            for (const QVariant& value : statement.values)
                values.append(BenchSupport::sqlLiteral(value.toString()));
            c.shell.append(BenchSupport::psqlMs(
                socket, databaseName,
                QStringLiteral("SET plan_cache_mode = force_custom_plan;\nPREPARE report AS ") + statement.sql +
                    QStringLiteral(";\n"),
                QStringLiteral("EXECUTE report(%1);\n").arg(values.join(QStringLiteral(", "))), Repeats));
        }
        std::printf("sample %d done\n", sample + 1);
        std::fflush(stdout);
    }
    database.close();

    std::printf("\n%d samples each of %d reports, program and psql in turn\n", samples, Repeats);
    printTable(cases, "psql");
    printResults(cases, "class report on the server vs psql, ");
    BenchSupport::printLoadAverage("class report server");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int samples = option("--samples", QStringLiteral("11")).toInt();
    const QString socket = option("--socket", QString());
    if (!socket.isEmpty()) {
        try {
            onServer(socket, samples);
        } catch (const EngineError& error) {
            failed(error.describe());
        }
        return 0;
    }
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    try {
        ResultsDatabase database;
        database.openResultsDatabase(folder);
        DatabaseConnection& connection = database.connection();
        const double fillMs = elapsedMs([&] { fill(connection); });
        std::printf("filled with %d results of %d players in %.1f s\n", Results, Players, fillMs / 1000.0);

        QList<Case> cases = casesOfToday();

        for (const Case& c : cases) {
            std::printf("plan of \"%s\":\n", c.what);
            for (const QVariantList& row :
                 connection.select(QStringLiteral("EXPLAIN QUERY PLAN ") +
                                       ClassReportQuery::groupingStatement(!c.filter.exerciseName.isEmpty()),
                                   bindingsOf(c.filter)))
                std::printf("  %s\n", qPrintable(row.value(3).toString()));
        }

        const BenchSupport::SqliteShell shell(folder);
        ClassReportModel model;
        for (int sample = 0; sample < samples; ++sample) {
            for (Case& c : cases) {
                c.program.append(elapsedMs([&] {
                                     for (int repeat = 0; repeat < Repeats; ++repeat)
                                         model.setRows(ClassReportQuery::report(connection, c.filter));
                                 }) /
                                 Repeats);
                c.rows = model.rowCount();
                c.shell.append(shell.workMs(shellParameters(bindingsOf(c.filter)),
                                            ClassReportQuery::groupingStatement(!c.filter.exerciseName.isEmpty()) +
                                                QStringLiteral(";\n"),
                                            Repeats));
            }
        }
        database.close();

        std::printf("\n%d samples each of %d reports, program and shell in turn; the shell's start and opening "
                    "alone take %.2f ms, counted once per sample\n",
                    samples, Repeats, shell.startMs());
        printTable(cases, "shell");
        printResults(cases, "class report, ");
        BenchSupport::printLoadAverage("class report");
    } catch (const EngineError& error) {
        failed(error.describe());
    }
    return 0;
}
