// Speed of the results database at the size a busy school reaches: 1,000,000 results under 2,000
// exercise keys and 5,000 names. Measures the medians of recording one result, ranking one key over
// the results table's default dates, loading the exercise list and exporting a ranking, and runs the
// same ranking with the sqlite3 shell on the same files as the floor.
//
//   bench_results [--folder <parent folder>] [--keep]
//
// The database is built in a new folder below the parent (default: the system's temporary folder)
// and removed afterwards unless --keep is given.

#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"
#include "platform/SystemRandomSource.h"
#include "platform/UserDialogs.h"
#include "results/DatabaseConnection.h"
#include "results/RankingExport.h"
#include "results/RankingModel.h"
#include "results/RankingQuery.h"
#include "results/RecordNumbers.h"
#include "results/ResultRecorder.h"
#include "results/ResultsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Keys = 2000;
constexpr int Names = 5000;
constexpr int PlayersPerKey = 100; // 200,000 pairs of name and key
constexpr int Results = 1000000;   // 5 per pair, spread over the last year
constexpr int Runs = 31;
constexpr int ShellRepeats = 10;

const char* const Drills[] = {"Add",      "Subtract",      "Multiply",      "Divide",      "Mixed",
                              "FractAdd", "FractSubtract", "FractMultiply", "FractDivide", "FractMixed"};

QString keyOf(int k) {
    return QStringLiteral("%1-%2 No10").arg(QLatin1String(Drills[k % 10])).arg(k / 10 + 1);
}

// The benchmark answers no questions and shows no boxes; a message would mean a failed run.
class SilentSound : public SoundSystem {
public:
    std::unique_ptr<WavePlayer> createPlayer() override { return nullptr; }
    void playFile(const QString&) override {}
    void beep(BeepKind) override {}
};

class FailingDialogs : public UserDialogs {
public:
    void showMessage(MessageKind, const QString& text, int) override { fail(text); }
    bool askYesCancel(const QString& text) override { return fail(text); }
    bool askYesNo(const QString& text) override { return fail(text); }
    QString askText(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return {}; }

private:
    static bool fail(const QString& text) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(2);
    }
};

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double medianMs(int runs, const std::function<void(int)>& operation) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        operation(run);
        times.append(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void fill(DatabaseConnection& connection) {
    QString drills;
    for (int d = 0; d < 10; ++d)
        drills += QStringLiteral("%1(%2, '%3')")
                      .arg(d ? QStringLiteral(", ") : QString())
                      .arg(d)
                      .arg(QLatin1String(Drills[d]));
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < :keys - 1), "
                       "p(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM p WHERE j < :players - 1), "
                       "d(x, drill) AS (VALUES %1) "
                       "INSERT INTO Namen (NameNr, Name, Datei) "
                       "SELECT k.i * :players + p.j + 1, 'Player ' || ((k.i * 37 + p.j * 53) % :names), "
                       "d.drill || '-' || (k.i / 10 + 1) || ' No10' FROM k, p, d WHERE d.x = k.i % 10")
            .arg(drills),
        {{QStringLiteral(":keys"), Keys},
         {QStringLiteral(":players"), PlayersPerKey},
         {QStringLiteral(":names"), Names}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i, (i - 1) % :pairs + 1, "
                       "datetime(:now, '-' || (abs(random()) % (365 * 86400)) || ' seconds'), abs(random()) % 101 "
                       "FROM r"),
        {{QStringLiteral(":results"), Results},
         {QStringLiteral(":pairs"), Keys * PlayersPerKey},
         {QStringLiteral(":now"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

// The same ranking in the sqlite3 shell on the same files, as the floor. The shell's own timer
// counts whole milliseconds, so the shell's wall-clock time is taken instead: one run with every
// query repeated, one run with everything but the queries, and the difference divided by the
// number of queries; the median of several such pairs is the floor.
double runShellMs(const QString& folder, const QString& script) {
    QProcess shell;
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"), {folder + QStringLiteral("/Namen.DB")});
    if (!shell.waitForStarted())
        return -1;
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(120000);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QByteArray errors = shell.readAllStandardError();
    if (shell.exitCode() != 0 || !errors.isEmpty()) {
        std::fprintf(stderr, "sqlite3 shell failed: %s\n", errors.constData());
        return -1;
    }
    return elapsed;
}

double sqliteShellFloorMs(const QString& folder, const QStringList& keys, const QString& von, const QString& bis) {
    const QString query =
        QStringLiteral("SELECT N.Name, D.Score, D.Datum FROM Namen N JOIN Dat D ON N.NameNr = D.NameNr "
                       "WHERE (N.Datei = :datei) AND (D.Datum >= :von) AND (D.Datum <= :bis) "
                       "ORDER BY D.Score DESC;\n");
    QString withQueries = QStringLiteral("ATTACH DATABASE '%1/Dat.DB' AS DatFile;\n.output /dev/null\n").arg(folder);
    QString withoutQueries = withQueries;
    for (const QString& key : keys) {
        const QString parameters = QStringLiteral(".parameter set :datei \"'%1'\"\n.parameter set :von \"'%2'\"\n"
                                                  ".parameter set :bis \"'%3'\"\n")
                                       .arg(key, von, bis);
        withQueries += parameters;
        withoutQueries += parameters;
        for (int repeat = 0; repeat < ShellRepeats; ++repeat)
            withQueries += query;
    }
    QList<double> perQuery;
    for (int trial = 0; trial < 5; ++trial) {
        const double with = runShellMs(folder, withQueries);
        const double without = runShellMs(folder, withoutQueries);
        if (with < 0 || without < 0)
            return -1;
        perQuery.append((with - without) / static_cast<double>(keys.size() * ShellRepeats));
    }
    return median(perQuery);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString parent = QDir::tempPath();
    const qsizetype folderArg = args.indexOf(QStringLiteral("--folder"));
    if (folderArg > 0 && folderArg + 1 < args.size())
        parent = args.at(folderArg + 1);
    QTemporaryDir root(parent + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    // --reuse <ScoreQen folder> measures a database that an earlier run kept, without filling it again.
    const qsizetype reuseArg = args.indexOf(QStringLiteral("--reuse"));
    const bool reuse = reuseArg > 0 && reuseArg + 1 < args.size();
    const QString folder = reuse ? args.at(reuseArg + 1) : root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    SilentSound sound;
    FailingDialogs dialogs;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    random.seedFromTimeOfDay();
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    RecordNumbers numbers(database, messages, random, texts);
    ResultRecorder recorder(database, numbers, clock);

    try {
        database.openResultsDatabase(folder);
        QElapsedTimer fillTimer;
        fillTimer.start();
        if (!reuse)
            fill(database.connection());
        std::printf("Filled %s with %d results, %d keys, %d names in %.1f s\n", qPrintable(folder), Results, Keys,
                    Names, static_cast<double>(fillTimer.elapsed()) / 1000.0);

        const QDate today = QDate::currentDate();
        const QDate from = today.addDays(-60);
        const QDate to = today.addDays(1);
        QStringList sampleKeys;
        for (int run = 0; run < Runs; ++run)
            sampleKeys.append(keyOf(static_cast<int>(random.random(Keys))));

        // First the ranking as the results table meets it, each key once; then each key's ranking
        // repeated, as the shell floor below is measured.
        int rankedRows = 0;
        const double ranking = medianMs(Runs, [&](int run) {
            rankedRows +=
                static_cast<int>(RankingQuery::rank(database.connection(), sampleKeys.at(run), from, to).size());
        });
        const double rankingRepeated =
            medianMs(Runs,
                     [&](int run) {
                         for (int repeat = 0; repeat < ShellRepeats; ++repeat)
                             RankingQuery::rank(database.connection(), sampleKeys.at(run), from, to);
                     }) /
            ShellRepeats;
        const double exerciseList = medianMs(Runs, [&](int) { RankingQuery::exerciseList(database.connection()); });
        const QString exportPath = root.path() + QStringLiteral("/ranking.csv");
        RankingModel model;
        const double exporting = medianMs(Runs, [&](int run) {
            model.load(database.connection(), sampleKeys.at(run), from, to);
            RankingExport::save(exportPath, model.titles(), model.rows());
        });
        const double recordingKnown = medianMs(Runs, [&](int run) {
            const int k = static_cast<int>(random.random(Keys));
            const int j = run % PlayersPerKey;
            recorder.recordResult(QStringLiteral("Player %1").arg((k * 37 + j * 53) % Names), keyOf(k), 75);
        });
        const double recordingNew = medianMs(
            Runs, [&](int run) { recorder.recordResult(QStringLiteral("Newcomer %1").arg(run), keyOf(run), 75); });
        database.close();

        const double floor =
            sqliteShellFloorMs(folder, sampleKeys, from.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"),
                               to.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"));

        std::printf("\n%-44s %10s %10s\n", "operation (median of 31)", "ms", "target");
        std::printf("%-44s %10.2f %10s\n", "record one result (known player and key)", recordingKnown, "< 5");
        std::printf("%-44s %10.2f %10s\n", "record one result (new player)", recordingNew, "< 5");
        std::printf("%-44s %10.2f %10s\n", "ranking of one key, today-60 .. tomorrow", ranking, "< 20");
        std::printf("%-44s %10.2f %10s\n", "  the same, each key 10 times in a row", rankingRepeated, "");
        std::printf("%-44s %10.2f %10s\n", "  sqlite3 shell, each key 10 times (floor)", floor, "");
        std::printf("%-44s %10.2f %10s\n", "  ratio to the floor", floor > 0 ? rankingRepeated / floor : 0.0, "< 1.5");
        std::printf("%-44s %10.2f %10s\n", "exercise list", exerciseList, "< 50");
        std::printf("%-44s %10.2f %10s\n", "export one ranking (query + CSV file)", exporting, "");
        std::printf("(%.0f rows per ranking on average)\n", static_cast<double>(rankedRows) / Runs);
    } catch (const EngineError& error) {
        std::fprintf(stderr, "engine error: %s\n", qPrintable(error.describe()));
        return 1;
    }
    return 0;
}
