// Speed of the training record at the size a busy school reaches: 1,000,000 results of 5,000 pairs
// of name and exercise key. Measures the first rows of the window (the pairs and the results of the
// first pair), the export of both tables as CSV files, and one maintenance run on the whole database.
//
//   bench_training_record [--folder <parent folder>] [--keep]

#include "platform/EngineError.h"
#include "results/RecordExport.h"
#include "results/TrainingRecordQueries.h"
#include "results/store/DatabaseMaintenance.h"
#include "results/store/ResultsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {
constexpr int Pairs = 5000;
constexpr int Results = 1000000;

void fill(DatabaseConnection& connection) {
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < :pairs) "
                       "INSERT INTO Namen (NameNr, Name, Datei) SELECT i, 'Player ' || (i % 997), "
                       "'Add-' || (i % 50 + 1) || ' No10' FROM p"),
        {{QStringLiteral(":pairs"), Pairs}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, (i - 1) % :pairs + 1, "
                       "datetime('2026-01-01 08:00:00', '+' || (i * 29) || ' seconds'), i % 101 FROM r"),
        {{QStringLiteral(":results"), Results}, {QStringLiteral(":pairs"), Pairs}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = :pairs"), {{QStringLiteral(":pairs"), Pairs}});
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = :results"), {{QStringLiteral(":results"), Results}});
    connection.commit();
}

double elapsedMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString parent = QDir::tempPath();
    const qsizetype folderArg = args.indexOf(QStringLiteral("--folder"));
    if (folderArg > 0 && folderArg + 1 < args.size())
        parent = args.at(folderArg + 1);
    QTemporaryDir root(parent + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    ResultsDatabase database;
    try {
        database.openResultsDatabase(folder);
        QElapsedTimer timer;
        timer.start();
        fill(database.connection());
        std::printf("Filled %s with %d results of %d pairs in %.1f s\n", qPrintable(folder), Results, Pairs,
                    elapsedMs(timer) / 1000.0);

        timer.restart();
        const DatabaseConnection::Rows pairs =
            TrainingRecordQueries::pairs(database.connection(), TrainingRecordQueries::PairOrder::ByNumber);
        const DatabaseConnection::Rows first =
            TrainingRecordQueries::resultsOf(database.connection(), pairs.value(0).value(0).toInt());
        const double firstRows = elapsedMs(timer);

        timer.restart();
        qint64 read = 0;
        TrainingRecordQueries::eachResult(database.connection(), [&](const DatabaseConnection::Row&) { ++read; });
        const double reading = elapsedMs(timer);

        timer.restart();
        const std::clock_t exportCpuStart = std::clock();
        QString error;
        const bool saved =
            RecordExport::saveNamen(database.connection(), TrainingRecordQueries::PairOrder::ByNumber,
                                    root.path() + QStringLiteral("/Namen.csv"), &error) &&
            RecordExport::saveDat(database.connection(), root.path() + QStringLiteral("/Dat.csv"), &error);
        const double exporting = elapsedMs(timer);
        // The processor time of the export as well: on a shared machine the wall time also counts
        // the waits for other programs.
        const double exportingCpu = 1000.0 * static_cast<double>(std::clock() - exportCpuStart) / CLOCKS_PER_SEC;

        database.connection().execute(QStringLiteral("DELETE FROM Dat WHERE DatNr % 10 = 0"));
        const qint64 before = QFileInfo(folder + QStringLiteral("/Dat.DB")).size();
        timer.restart();
        const auto outcome = DatabaseMaintenance(database).RestructureDatabase();
        const double maintenance = elapsedMs(timer);
        const qint64 after = QFileInfo(folder + QStringLiteral("/Dat.DB")).size();

        std::printf("\n%-52s %10s %10s\n", "operation", "ms", "target");
        std::printf("%-52s %10.1f %10s\n", "training record: pairs and the first pair's results", firstRows, "< 200");
        std::printf("%-52s %10.1f %10s\n", "export of both tables (query + two CSV files)", exporting, "< 3000");
        std::printf("%-52s %10.1f %10s\n", "  processor time of the export", exportingCpu, "");
        std::printf("%-52s %10.1f %10s\n", "reading all results without writing them", reading, "");
        std::printf("%-52s %10.1f %10s\n", "maintenance after deleting 100,000 results", maintenance, "");
        std::printf("(%lld pairs, %lld results of the first pair; export %s; maintenance %s; Dat.DB %lld -> %lld "
                    "bytes)\n",
                    static_cast<long long>(pairs.size()), static_cast<long long>(first.size()),
                    saved ? "written" : "FAILED",
                    outcome == DatabaseMaintenance::Outcome::Restructured ? "done" : "did not finish",
                    static_cast<long long>(before), static_cast<long long>(after));
    } catch (const EngineError& error) {
        std::fprintf(stderr, "engine error: %s\n", qPrintable(error.describe()));
        return 1;
    }
    return 0;
}
