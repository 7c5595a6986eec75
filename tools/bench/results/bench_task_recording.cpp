// What keeping a drill's tasks costs its recording: a named player's drill of ten tasks recorded
// with its tasks (the result and ten Tasks rows in one write transaction) against the same drill
// recorded without them. The two take turns in every sample; a sample is the time of a few
// recordings divided by their number. Prints medians, 90th percentiles and their ratio (with tasks /
// without), the load average, and the disk the files are on.
//
//   bench_task_recording [--folder <parent folder>] [--socket <server socket folder>] [--samples N] [--keep]
//
// The database holds 50,000 results of 2,000 pairs with ten tasks each before the samples start.
// It is built in a new folder below the parent (default: the system's temporary folder) and removed
// afterwards unless --keep is given; with --socket, in a new database "quentara_bench_tasks" on the
// PostgreSQL server listening there instead.

#include "BenchServer.h"
#include "BenchSupport.h"
#include "exercises/AnsweredTask.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/SystemRandomSource.h"
#include "platform/UserDialogs.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using BenchSupport::elapsedMs;
using BenchSupport::FailingDialogs;
using BenchSupport::median;
using BenchSupport::percentile90;
using BenchSupport::SilentSound;

namespace {

constexpr int Pairs = 2000;
constexpr int Results = 50000;
constexpr int TasksPerDrill = 10;

[[noreturn]] void failed(const QString& text) {
    std::fprintf(stderr, "task recording benchmark failed: %s\n", qPrintable(text));
    std::exit(1);
}

QString keyOf(int pair) {
    return QStringLiteral("Multiply-%1 No10").arg(pair % 20 + 1);
}

QString nameOf(int pair) {
    return QStringLiteral("Player %1").arg(pair);
}

void fill(DatabaseConnection& connection) {
    const QString resultDate = connection.engine() == Engine::PostgreSQL
                                   ? QStringLiteral("TIMESTAMP '2026-01-01' + i * INTERVAL '600 seconds'")
                                   : QStringLiteral("datetime('2026-01-01', '+' || (i * 600) || ' seconds')");
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i < :pairs - 1) "
                       "INSERT INTO Namen (NameNr, Name, Datei) "
                       "SELECT i + 1, 'Player ' || i, 'Multiply-' || (i % 20 + 1) || ' No10' FROM p"),
        {{QStringLiteral(":pairs"), Pairs}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i, (i - 1) % :pairs + 1, %1, i % 101 FROM r")
            .arg(resultDate),
        {{QStringLiteral(":results"), Results}, {QStringLiteral(":pairs"), Pairs}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE t(p) AS (SELECT 1 UNION ALL SELECT p + 1 FROM t WHERE p < :tasks) "
                       "INSERT INTO %1 (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                       "SELECT DatNr, p, NameNr, (DatNr % 10 + 1) || '*' || p, (DatNr % 10 + 1) * p, "
                       "CASE WHEN (DatNr + p) % 7 = 0 THEN 'wrong' ELSE 'correct' END, 700 + (DatNr * p) % 5000, "
                       "Datum FROM Dat, t")
            .arg(connection.engine() == Engine::PostgreSQL ? QStringLiteral("Tasks")
                                                           : QStringLiteral("TasksFile.Tasks")),
        {{QStringLiteral(":tasks"), TasksPerDrill}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = :id"), {{QStringLiteral(":id"), Pairs}});
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = :id"), {{QStringLiteral(":id"), Results}});
    connection.commit();
}

AnsweredTasks drill(int seed) {
    AnsweredTasks tasks;
    for (int i = 1; i <= TasksPerDrill; ++i) {
        const int a = (seed + i) % 10 + 1;
        const bool wrong = (seed + i) % 4 == 0;
        tasks.append({QStringLiteral("%1*%2").arg(a).arg(i), QString::number(a * i + (wrong ? 1 : 0)),
                      wrong ? TaskVerdict::Wrong : TaskVerdict::Correct, 800 + (seed * i) % 4000});
    }
    return tasks;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int samples = option("--samples", QStringLiteral("21")).toInt();
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    SilentSound sound;
    FailingDialogs dialogs;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    random.seedFromTimeOfDay();
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);

    const QString socket = option("--socket", QString());
    const QStorageInfo disk(socket.isEmpty() ? root.path() : socket);
    std::printf("%s in %s: device %s, file system %s, mounted at %s\n", socket.isEmpty() ? "files" : "server socket",
                qPrintable(socket.isEmpty() ? folder : socket), disk.device().constData(),
                disk.fileSystemType().constData(), qPrintable(disk.rootPath()));
    BenchSupport::printLoadAverage("task recording");

    try {
        if (socket.isEmpty()) {
            database.openResultsDatabase(folder);
        } else {
            database.openServer(BenchServer::freshDatabase(socket, QStringLiteral("quentara_bench_tasks")));
        }
        const double fillMs = elapsedMs([&] { fill(database.connection()); });
        std::printf("filled with %d results of %d pairs, %d tasks each, in %.1f s\n", Results, Pairs, TasksPerDrill,
                    fillMs / 1000.0);

        constexpr int Repeats = 10;
        QList<double> with;
        QList<double> without;
        const auto recordDrills = [&](int sample, bool withTasks) {
            return elapsedMs([&] {
                       for (int repeat = 0; repeat < Repeats; ++repeat) {
                           const int pair = static_cast<int>(random.random(Pairs));
                           const AnsweredTasks tasks = withTasks ? drill(sample * Repeats + repeat) : AnsweredTasks();
                           if (recorder.recordResult(nameOf(pair), keyOf(pair), 70, tasks) == 0)
                               failed(QStringLiteral("a recording was not stored"));
                       }
                   }) /
                   Repeats;
        };
        // One of each before the samples, so that neither pays for the first touch of the files.
        recordDrills(0, true);
        recordDrills(0, false);
        for (int sample = 0; sample < samples; ++sample) {
            // Alternating which goes first, so that neither always follows the other.
            if (sample % 2 == 0) {
                with.append(recordDrills(sample, true));
                without.append(recordDrills(sample, false));
            } else {
                without.append(recordDrills(sample, false));
                with.append(recordDrills(sample, true));
            }
        }
        database.close();

        const double wm = median(with);
        const double om = median(without);
        const double w9 = percentile90(with);
        const double o9 = percentile90(without);
        std::printf("\n%d samples of %d recordings each, with and without tasks in turn\n", samples, Repeats);
        std::printf("%-40s %10s %10s\n", "recording a drill of 10 tasks", "ms", "p90");
        std::printf("%-40s %10.3f %10.3f\n", "with its tasks", wm, w9);
        std::printf("%-40s %10.3f %10.3f\n", "without them", om, o9);
        std::printf("%-40s %10.2f %10.2f\n", "ratio", wm / om, w9 / o9);
        std::printf("RESULT|record a drill with its 10 tasks%s|ms|%.3f|%.3f|%.2f|%.2f|<= 1.2\n",
                    socket.isEmpty() ? " (SQLite)" : " (server)", wm, om, wm / om, w9 / o9);
    } catch (const EngineError& error) {
        failed(error.describe());
    }
    return 0;
}
