// Speed of the results database against the sqlite3 shell doing the same work on the same files.
// For each operation (recording a result, ranking one key, loading the exercise list, exporting one
// ranking, exporting a ranking of 100,000 rows) the program and the shell run in turn, several
// samples each; a sample is the time of many repetitions in one loop divided by their number (for
// the shell: one run of a script with the work repeated, its start and the opening of the files
// included, which the repetitions make a small part; nothing is subtracted; the time of the shell's
// start and opening alone is printed beside). Prints medians, 90th percentiles and their ratios, the
// disk the files are on and the load average.
//
//   bench_results [--folder <parent folder>] [--full] [--samples N] [--keep]
//
// The default database has 200,000 results under 2,000 keys, plus one key with 100,000 results in
// the ranked date range; --full makes it 1,000,000 results, the size a busy school reaches. The
// database is built in a new folder below the parent (default: the system's temporary folder) and
// removed afterwards unless --keep is given.

#include "BenchSupport.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"
#include "platform/SystemRandomSource.h"
#include "platform/UserDialogs.h"
#include "results/RankingExport.h"
#include "results/RankingModel.h"
#include "results/RankingQuery.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/StoredDateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

using BenchSupport::elapsedMs;
using BenchSupport::FailingDialogs;
using BenchSupport::median;
using BenchSupport::percentile90;
using BenchSupport::SilentSound;
using BenchSupport::sqlLiteral;

namespace {

// Fills a fresh results database with generated players and results, then times five operations on
// it, each through the program's own classes and through an SQL script run by the shell. fill and
// main share one scheme for keys and player names, so main can work out a stored player without
// querying for one. Each sample draws a random key, and its steps run in a fixed order: results
// are recorded first, so the ranking and export that follow read those rows too. Each Comparison
// collects the times of both sides, from which the table and the RESULT lines are computed at the
// end.
constexpr int Keys = 2000;
constexpr int Names = 5000;
constexpr int BigPlayers = 1000;
constexpr int BigResults = 100000;
// The word School keeps this key apart from whatever keyOf returns, so the samples that record
// under a random key never add rows to the large ranking.
const QString BigKey = QStringLiteral("Add-1 School No10");

// The position in this list is the last digit of a key's number. keyOf and fill both rely on there
// being exactly ten entries.
const char* const Drills[] = {"Add",      "Subtract",      "Multiply",      "Divide",      "Mixed",
                              "FractAdd", "FractSubtract", "FractMultiply", "FractDivide", "FractMixed"};

// The last digit of k picks the drill and the rest gives the level: k = 1234 gives Drills[4] and
// 123 + 1, so "Mixed-124 No10". The insert in fill builds the same text in SQL; change both
// together, or the samples ask for keys that are not stored.
QString keyOf(int k) {
    return QStringLiteral("%1-%2 No10").arg(QLatin1String(Drills[k % 10])).arg(k / 10 + 1);
}

[[noreturn]] void failed(const QString& text) {
    BenchSupport::fail(QStringLiteral("results: ") + text);
}

// Expects the new, empty tables, because the numbers it inserts start at 1. Names go in before the
// results that refer to them, all in one transaction, so the filling is not slowed by a commit for
// each statement.
void fill(DatabaseConnection& connection, int results, int playersPerKey) {
    // Becomes the rows of a VALUES list, "(0, 'Add'), (1, 'Subtract'), ...", which the insert
    // below joins on k.i % 10 to find the drill of a key.
    QString drills;
    for (int d = 0; d < 10; ++d)
        drills += QStringLiteral("%1(%2, '%3')")
                      .arg(d ? QStringLiteral(", ") : QString())
                      .arg(d)
                      .arg(QLatin1String(Drills[d]));
    // Taken once from the local clock and passed to both inserts of results, since SQLite's own
    // 'now' would be in UTC.
    const QString now = StoredDateTime::toText(QDateTime::currentDateTime());
    // Also the highest NameNr of the ordinary keys, so the pupils of the large key start at pairs
    // + 1.
    const int pairs = Keys * playersPerKey;
    connection.begin();
    // Numbers run without gaps, key by key: with 20 players, key 1234 and player 3 give 1234 * 20
    // + 3 + 1 = 24684, named "Player 817" from (1234 * 37 + 3 * 53) % 5000. As 53 and 5000 have no
    // common factor, the names under one key all differ, while the same name turns up under
    // several keys.
    connection.execute(
        QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < :keys - 1), "
                       "p(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM p WHERE j < :players - 1), "
                       "d(x, drill) AS (VALUES %1) "
                       "INSERT INTO Namen (NameNr, Name, Datei) "
                       "SELECT k.i * :players + p.j + 1, 'Player ' || ((k.i * 37 + p.j * 53) % :names), "
                       "d.drill || '-' || (k.i / 10 + 1) || ' No10' FROM k, p, d WHERE d.x = k.i % 10")
            .arg(drills),
        {{QStringLiteral(":keys"), Keys},
         {QStringLiteral(":players"), playersPerKey},
         {QStringLiteral(":names"), Names}});
    // Deals the results out in turn: with 40,000 pairs, result 40,000 goes to pair 40,000 and
    // result 40,001 to pair 1 again. Each pair gets 5 results and so each key 100 (500 with
    // --full), spread at random over the last 365 days.
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i, (i - 1) % :pairs + 1, "
                       "datetime(:now, '-' || (abs(random()) % (365 * 86400)) || ' seconds'), abs(random()) % 101 "
                       "FROM r"),
        {{QStringLiteral(":results"), results}, {QStringLiteral(":pairs"), pairs}, {QStringLiteral(":now"), now}});
    // One key that a whole school plays: its ranking over the default dates has 100,000 rows; some
    // names need quotes or start like a formula.
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM p WHERE j < :players - 1) "
                       "INSERT INTO Namen (NameNr, Name, Datei) SELECT :first + j, "
                       "CASE j % 50 WHEN 0 THEN 'Lee, Pupil ' || j WHEN 1 THEN '=Pupil ' || j "
                       "ELSE 'Pupil ' || j END, :key FROM p"),
        {{QStringLiteral(":players"), BigPlayers},
         {QStringLiteral(":first"), pairs + 1},
         {QStringLiteral(":key"), BigKey}});
    // DatNr continues after the ordinary results, and each of the 1,000 pupils gets 100 results.
    // The dates reach back less than 50 days, so they all lie within the 60 days main asks for.
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :count) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT :results + i, :first + (i - 1) % :players, "
                       "datetime(:now, '-' || (abs(random()) % (50 * 86400)) || ' seconds'), abs(random()) % 101 "
                       "FROM r"),
        {{QStringLiteral(":count"), BigResults},
         {QStringLiteral(":results"), results},
         {QStringLiteral(":first"), pairs + 1},
         {QStringLiteral(":players"), BigPlayers},
         {QStringLiteral(":now"), now}});
    // The rows above were numbered without the counters. Setting these to the highest numbers in
    // use lets recording continue with fresh ones; left behind, they would hand out numbers that
    // are already taken.
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    // Gathers the statistics SQLite's planner uses to choose between indexes, after all rows are
    // in so that they describe the final sizes.
    connection.execute(QStringLiteral("ANALYZE"));
}

// Ends with a semicolon and a line break because it is run as a piece of a shell script, repeated
// many times.
const QString RankingSql =
    QStringLiteral("SELECT N.Name, D.Score, D.Datum FROM Namen N JOIN Dat D ON N.NameNr = D.NameNr "
                   "WHERE (N.Datei = :datei) AND (D.Datum >= :von) AND (D.Datum <= :bis) "
                   "ORDER BY D.Score DESC;\n");

// The shell evaluates each value as an SQL expression, so the texts need single quotes inside the
// double ones. sqlLiteral brings its own for the key; the dates get theirs here.
QString rankingParameters(const QString& key, const QDate& from, const QDate& to) {
    return QStringLiteral(".parameter set :datei \"%1\"\n.parameter set :von \"'%2'\"\n.parameter set :bis \"'%3'\"\n")
        .arg(sqlLiteral(key), StoredDateTime::startOfDay(from), StoredDateTime::startOfDay(to));
}

// Both lists grow by one time per sample, in milliseconds per operation. The goal is only printed:
// missing it does not make the run fail.
struct Comparison {
    const char* what;
    const char* goal;
    QList<double> program;
    QList<double> shell;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Returns the argument after the name, or the fallback when the name is absent or comes last.
    // Position 0 is the program itself and never counts as an option.
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const bool full = args.contains(QStringLiteral("--full"));
    const int results = full ? 1000000 : 200000;
    const int playersPerKey = full ? 100 : 20;
    const int samples = option("--samples", QStringLiteral("11")).toInt();
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    // Each object is built from ones declared above it, so this order has to stay.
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

    const QStorageInfo disk(root.path());
    std::printf("files in %s: device %s, file system %s, mounted at %s\n", qPrintable(folder),
                disk.device().constData(), disk.fileSystemType().constData(), qPrintable(disk.rootPath()));

    try {
        database.openResultsDatabase(folder);
        const BenchSupport::SqliteShell shell(folder);
        const double fillMs = elapsedMs([&] { fill(database.connection(), results, playersPerKey); });
        std::printf("filled with %d results under %d keys and %d under one key in %.1f s\n", results, Keys, BigResults,
                    fillMs / 1000.0);
        // The shell works on the files while the program has them open, as a second instance would;
        // the program takes no lock between its operations.
        const QDate today = QDate::currentDate();
        // Ten days more than the oldest result of the large key, so none of its 100,000 rows falls
        // out of the range.
        const QDate from = today.addDays(-60);
        // The upper bound is the start of this day. With today instead, everything recorded since
        // midnight would be missing from the ranking.
        const QDate to = today.addDays(1);
        const QString exportPath = root.path() + QStringLiteral("/ranking.csv");
        const QString shellExportPath = root.path() + QStringLiteral("/shell.csv");
        RankingModel model;

        Comparison recording{"record one result (known player)", "report", {}, {}};
        Comparison ranking{"ranking of one key (default dates)", "<= 1.5", {}, {}};
        Comparison exerciseList{"exercise list", "report", {}, {}};
        Comparison exportOne{"export one ranking", "<= 1.3", {}, {}};
        Comparison exportBig{"export of a 100,000-row ranking", "<= 1.2, < 500 ms", {}, {}};
        qsizetype oneRankingRows = 0;
        qsizetype bigRows = 0;
        QList<double> shellStart;
        // Enough repetitions that the shell's start is a small part of its time (see startMs).
        constexpr int Repeats = 20;
        constexpr int ListRepeats = 100;
        constexpr int QuickRepeats = 200;
        // Most repetitions, because one ranking is small: about 16 of a key's 100 results fall in
        // the 60 days, and the 20 recorded by each side just before bring it to about 56 rows.
        constexpr int RankingRepeats = 2000;
        constexpr int BigRepeats = 3;

        for (int sample = 0; sample < samples; ++sample) {
            // One key serves both sides for the whole sample, so they work on the same rows; only
            // the large export uses BigKey.
            const int k = static_cast<int>(random.random(Keys));
            const QString key = keyOf(k);
            // The name formula of fill, with the sample number choosing the player. The name
            // therefore exists under this key, and recording needs no new row in Namen.
            const QString player = QStringLiteral("Player %1").arg((k * 37 + (sample % playersPerKey) * 53) % Names);

            recording.program.append(elapsedMs([&] {
                                         for (int repeat = 0; repeat < Repeats; ++repeat)
                                             recorder.recordResult(player, key, 75);
                                     }) /
                                     Repeats);
            // BEGIN IMMEDIATE takes the write lock before anything is read, so no other writer can
            // use the same number. A script has no variables, so the insert reads the raised
            // counter and the NameNr again instead of keeping them. The date is fixed when the
            // text is built, so all repetitions store the same one.
            const QString record =
                QStringLiteral("BEGIN IMMEDIATE;\n"
                               "SELECT NameNr FROM Namen WHERE Datei = %1 AND Name = %2 ORDER BY NameNr LIMIT 1;\n"
                               "UPDATE DatId SET ID2 = COALESCE(ID2, 0) + 1 "
                               "WHERE rowid = (SELECT MIN(rowid) FROM DatId) RETURNING ID2;\n"
                               "INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT (SELECT ID2 FROM DatId), "
                               "(SELECT NameNr FROM Namen WHERE Datei = %1 AND Name = %2 ORDER BY NameNr LIMIT 1), "
                               "%3, 75;\nCOMMIT;\n")
                    .arg(sqlLiteral(key), sqlLiteral(player),
                         sqlLiteral(StoredDateTime::toText(QDateTime::currentDateTime())));
            recording.shell.append(shell.workMs({}, record, Repeats));

            ranking.program.append(elapsedMs([&] {
                                       for (int repeat = 0; repeat < RankingRepeats; ++repeat)
                                           oneRankingRows =
                                               RankingQuery::rank(database.connection(), key, from, to).size();
                                   }) /
                                   RankingRepeats);
            ranking.shell.append(shell.workMs(rankingParameters(key, from, to), RankingSql, RankingRepeats));

            exerciseList.program.append(elapsedMs([&] {
                                            for (int repeat = 0; repeat < ListRepeats; ++repeat)
                                                RankingQuery::exerciseList(database.connection());
                                        }) /
                                        ListRepeats);
            exerciseList.shell.append(
                shell.workMs({}, QStringLiteral("SELECT DISTINCT Datei FROM Namen ORDER BY Datei;\n"), ListRepeats));

            // The ranking is loaded again in every repetition, because the shell also runs its
            // query for every file it writes.
            exportOne.program.append(elapsedMs([&] {
                                         for (int repeat = 0; repeat < QuickRepeats; ++repeat) {
                                             model.load(database.connection(), key, from, to);
                                             if (!RankingExport::save(exportPath, model.titles(), model.rows()))
                                                 failed(QStringLiteral("the export failed"));
                                         }
                                     }) /
                                     QuickRepeats);
            // The .once command redirects only the next statement, so it belongs to the repeated
            // part and not to the parameters. The key is not in this text, which is why the large
            // export below can use it unchanged.
            const QString shellExport =
                QStringLiteral(".mode csv\n.headers on\n.once %1\n").arg(shellExportPath) + RankingSql;
            exportOne.shell.append(shell.workMs(rankingParameters(key, from, to), shellExport, QuickRepeats));

            exportBig.program.append(elapsedMs([&] {
                                         for (int repeat = 0; repeat < BigRepeats; ++repeat) {
                                             model.load(database.connection(), BigKey, from, to);
                                             if (!RankingExport::save(exportPath, model.titles(), model.rows()))
                                                 failed(QStringLiteral("the export failed"));
                                         }
                                     }) /
                                     BigRepeats);
            // Has to be read here, while the model still holds the large ranking; the next sample
            // loads a small one into it.
            bigRows = model.rowCount();
            exportBig.shell.append(shell.workMs(rankingParameters(BigKey, from, to), shellExport, BigRepeats));
            shellStart.append(shell.startMs());
        }
        database.close();

        std::printf("\n%d samples each, program and shell in turn; one ranking has %lld rows, the large one %lld\n",
                    samples, static_cast<long long>(oneRankingRows), static_cast<long long>(bigRows));
        std::printf("repetitions per sample: recording %d, exercise list %d, ranking %d, export %d, large export %d; "
                    "the shell's start and opening alone take %.2f ms (median), counted once per sample\n",
                    Repeats, ListRepeats, RankingRepeats, QuickRepeats, BigRepeats, median(shellStart));
        std::printf("%-36s %10s %10s %10s %10s %8s %8s\n", "operation", "ms", "p90", "shell ms", "shell p90", "ratio",
                    "p90 rat.");
        for (const Comparison* c : {&recording, &ranking, &exerciseList, &exportOne, &exportBig}) {
            const double pm = median(c->program);
            const double sm = median(c->shell);
            const double p9 = percentile90(c->program);
            const double s9 = percentile90(c->shell);
            // Ratios are program over shell, so below 1 the program is faster: 1.2 ms against 1.0
            // ms gives 1.20. The last column divides the two 90th percentiles; it is not a
            // percentile of the ratios per sample.
            std::printf("%-36s %10.3f %10.3f %10.3f %10.3f %8.2f %8.2f\n", c->what, pm, p9, sm, s9, pm / sm, p9 / s9);
        }
        // The same figures in fields separated by bars, for a script to read: name, unit, program
        // median, shell median, both ratios, goal. Keep their order.
        for (const Comparison* c : {&recording, &ranking, &exerciseList, &exportOne, &exportBig}) {
            const double pm = median(c->program);
            const double sm = median(c->shell);
            std::printf("RESULT|%s|ms|%.3f|%.3f|%.2f|%.2f|%s\n", c->what, pm, sm, pm / sm,
                        percentile90(c->program) / percentile90(c->shell), c->goal);
        }
        BenchSupport::printLoadAverage("results database");
    } catch (const EngineError& error) {
        // Does not return, so the 0 below is reached only after a complete run.
        failed(error.describe());
    }
    return 0;
}
