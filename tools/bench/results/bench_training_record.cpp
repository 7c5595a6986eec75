// Speed of the training record at the size a busy school reaches, 1,000,000 results of 5,000 pairs of
// name and exercise key, against the sqlite3 shell doing the same work on the same files:
// - the first rows of the window: the pairs and the results of the first pair;
// - the export of all results: Dat.csv as the window writes it, every result in the order of the
//   NameNr index, its date in the system's formats. The program runs with the German formats
//   (dd.MM.yy and HH:mm:ss, the time left out at midnight), which the shell's statement writes with
//   the same text functions, so that both write the same file: after the first sample the two files
//   are compared (the shell quotes a field with a blank, which is all they may differ in) and the run
//   fails when they do not agree. For the report the shell also writes the stored dates unchanged.
// A sample of the program repeats the work in one loop; a sample of the shell is one run of the
// shell doing it as many times, timed as a whole, its start included (see
// BenchSupport::SqliteShell; nothing is subtracted). Program and shell take turns. Prints medians,
// 90th percentiles, their ratios, RESULT lines for run_all.sh and the load average.
//
//   bench_training_record [--folder <parent folder>] [--samples N] [--keep]

#include "BenchSupport.h"
#include "platform/EngineError.h"
#include "results/RecordExport.h"
#include "results/TrainingRecordQueries.h"
#include "results/store/ResultsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using BenchSupport::elapsedMs;
using BenchSupport::median;
using BenchSupport::percentile90;

namespace {
constexpr int Pairs = 5000;
constexpr int Results = 1000000;
constexpr int FirstRowsRepeats = 50;
constexpr int ExportRepeats = 2;

[[noreturn]] void failed(const QString& text) {
    BenchSupport::fail(QStringLiteral("training record: ") + text);
}

void fill(DatabaseConnection& connection) {
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < :pairs) "
                       "INSERT INTO Namen (NameNr, Name, Datei) SELECT i, 'Player ' || (i % 997), "
                       "'Add-' || (i % 50 + 1) || ' No10' FROM p"),
        {{QStringLiteral(":pairs"), Pairs}});
    // One result in a hundred at midnight, one in a hundred without a score.
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, (i - 1) % :pairs + 1, "
                       "CASE WHEN i % 100 = 0 THEN date('2026-01-01', '+' || (i / 1000) || ' days') || ' 00:00:00' "
                       "ELSE datetime('2026-01-01 08:00:00', '+' || (i * 29) || ' seconds') END, "
                       "CASE WHEN i % 100 = 1 THEN NULL ELSE i % 101 END FROM r"),
        {{QStringLiteral(":results"), Results}, {QStringLiteral(":pairs"), Pairs}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = :pairs"), {{QStringLiteral(":pairs"), Pairs}});
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = :results"), {{QStringLiteral(":results"), Results}});
    connection.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

// The shell's export of Dat to `path`: the program's statement, the date written as dd.MM.yy and,
// unless it is midnight, a blank and HH:mm:ss; or with `storedDates` the date as stored.
QString shellExport(const QString& path, bool storedDates) {
    const QString date = storedDates ? QStringLiteral("Datum")
                                     : QStringLiteral("substr(Datum, 9, 2) || '.' || substr(Datum, 6, 2) || '.' || "
                                                      "substr(Datum, 3, 2) || CASE substr(Datum, 12) WHEN "
                                                      "'00:00:00' THEN '' ELSE ' ' || substr(Datum, 12) END");
    return QStringLiteral(".once %1\nSELECT DatNr, NameNr, %2 AS Datum, Score FROM Dat "
                          "ORDER BY Dat.NameNr, Dat.Datum, Dat.Score, Dat.DatNr;\n")
        .arg(path, date);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failed(QStringLiteral("cannot read ") + path);
    return file.readAll();
}

struct Comparison {
    const char* what;
    const char* goal;
    QList<double> program;
    QList<double> shell;
};
} // namespace

int main(int argc, char* argv[]) {
    // The system's formats as the program reads them: German, which the shell's statement writes too.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int samples = std::max(1, option("--samples", QStringLiteral("7")).toInt());
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    ResultsDatabase database;
    try {
        database.openResultsDatabase(folder);
        DatabaseConnection& connection = database.connection();
        const double fillMs = elapsedMs([&] { fill(connection); });
        std::printf("filled %s with %d results of %d pairs in %.1f s\n", qPrintable(folder), Results, Pairs,
                    fillMs / 1000.0);
        const BenchSupport::SqliteShell shell(folder);
        const QString programFile = root.path() + QStringLiteral("/Dat.csv");
        const QString shellFile = root.path() + QStringLiteral("/shell-Dat.csv");
        const QString shellStoredFile = root.path() + QStringLiteral("/shell-stored-Dat.csv");
        std::printf("the shell's plan of the export:\n%s\n",
                    qPrintable(shell.output(QStringLiteral("EXPLAIN QUERY PLAN ") +
                                            shellExport(shellFile, false).section(QLatin1Char('\n'), 1))));

        const QString firstRowsSql = QStringLiteral("SELECT NameNr, Name, Datei FROM Namen ORDER BY NameNr;\n") +
                                     connection.sql(SqlDialect::Statement::ResultsOfPair) + QStringLiteral(";\n");
        Comparison firstRows{"training record: pairs and first pair's results", "< 200 ms", {}, {}};
        Comparison exporting{"training record: export of all results", "<= 1.1", {}, {}};
        Comparison exportingStored{"training record: export, shell writing stored dates", "<= 1.1", {}, {}};
        qsizetype pairs = 0;
        qsizetype firstResults = 0;
        for (int sample = 0; sample < samples; ++sample) {
            firstRows.program.append(
                elapsedMs([&] {
                    for (int repeat = 0; repeat < FirstRowsRepeats; ++repeat) {
                        const DatabaseConnection::Rows rows =
                            TrainingRecordQueries::pairs(connection, TrainingRecordQueries::PairOrder::ByNumber);
                        pairs = rows.size();
                        firstResults =
                            TrainingRecordQueries::resultsOf(connection, rows.value(0).value(0).toInt()).size();
                    }
                }) /
                FirstRowsRepeats);
            firstRows.shell.append(
                shell.workMs(QStringLiteral(".parameter set :nameNr 1\n"), firstRowsSql, FirstRowsRepeats));

            exporting.program.append(elapsedMs([&] {
                                         for (int repeat = 0; repeat < ExportRepeats; ++repeat) {
                                             QString error;
                                             if (!RecordExport::saveDat(connection, programFile, &error))
                                                 failed(error);
                                         }
                                     }) /
                                     ExportRepeats);
            exporting.shell.append(
                shell.workMs(QStringLiteral(".mode csv\n.headers on\n"), shellExport(shellFile, false), ExportRepeats));
            exportingStored.program.append(exporting.program.last());
            exportingStored.shell.append(shell.workMs(QStringLiteral(".mode csv\n.headers on\n"),
                                                      shellExport(shellStoredFile, true), ExportRepeats));
            if (sample == 0) {
                QByteArray written = contents(shellFile);
                written.replace('"', QByteArray());
                if (written != contents(programFile))
                    failed(QStringLiteral("the shell's file differs from the program's: compare %1 and %2 (--keep)")
                               .arg(shellFile, programFile));
            }
        }
        database.close();

        std::printf("\n%d samples, program and shell in turn; %lld pairs, %lld results of the first pair; "
                    "repetitions per sample: first rows %d, export %d; the shell's files agree with the program's; "
                    "the shell's start and opening alone take %.2f ms, counted once per sample\n",
                    samples, static_cast<long long>(pairs), static_cast<long long>(firstResults), FirstRowsRepeats,
                    ExportRepeats, shell.startMs());
        std::printf("%-48s %10s %10s %10s %10s %8s %8s\n", "operation", "ms", "p90", "shell ms", "shell p90", "ratio",
                    "p90 rat.");
        for (const Comparison* c : {&firstRows, &exporting, &exportingStored})
            std::printf("%-48s %10.2f %10.2f %10.2f %10.2f %8.2f %8.2f\n", c->what, median(c->program),
                        percentile90(c->program), median(c->shell), percentile90(c->shell),
                        median(c->program) / median(c->shell), percentile90(c->program) / percentile90(c->shell));
        for (const Comparison* c : {&firstRows, &exporting, &exportingStored})
            std::printf("RESULT|%s|ms|%.3f|%.3f|%.2f|%.2f|%s\n", c->what, median(c->program), median(c->shell),
                        median(c->program) / median(c->shell), percentile90(c->program) / percentile90(c->shell),
                        c->goal);
        BenchSupport::printLoadAverage("training record");
    } catch (const EngineError& error) {
        failed(error.describe());
    }
    return 0;
}
