// Speed of the results server against the SQLite files of a folder, and of the server's ranking
// against psql running the same query.
//
// Recording: 1 and N clients (default 30), each a process of its own that opened the database
// before the start, record R results each into the server and into SQLite files in a local folder;
// a sample is the results per second of all clients together, from the moment all are told to go to
// the moment the last has finished. The four runs alternate in every sample.
//
// Ranking: the server database holds 1,000,000 results (2,000 keys; one key that a whole school
// plays has 100,000 of them in the ranked dates); the program ranks one key through RankingQuery and
// psql runs the same query on the same server in turn, repeated in one script, its time being the sum
// of the times psql's own \timing reports for the queries (so psql's start and login are not counted,
// and nothing is subtracted).
//
//   bench_server --socket <server socket folder> [--samples N] [--clients N] [--records R]
//                [--results N] [--folder <parent>]
//   bench_server record <location> <count> <name>     (one client; used by the benchmark itself)

#include "BenchSupport.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"
#include "platform/SystemRandomSource.h"
#include "platform/UserDialogs.h"
#include "results/RankingQuery.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/ServerAddress.h"
#include "results/store/ServerProbe.h"
#include "results/store/StoredDateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using BenchSupport::median;
using BenchSupport::percentile90;
using BenchSupport::SilentSound;

namespace {

// A client goes on waiting whenever it is asked (as a teacher would answer Yes); other messages end
// the run as failed.
class PatientDialogs : public UserDialogs {
public:
    // Runs inside a client process, so the text goes to standard error and the exit code is not 0.
    // The parent's recordingRate() notices either the missing "ready" or the exit code, and passes
    // the text on through failed().
    void showMessage(MessageKind, const QString& text, int) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(2);
    }
    // Each Yes is counted, so that waiting on a busy database shows up in the output instead of
    // only slowing the rate. recordClient() prints the count after "done", and recordingRate()
    // adds up the counts of its clients.
    bool askYesCancel(const QString&) override {
        ++questions;
        return true;
    }
    bool askYesNo(const QString&, bool) override { return true; }
    QString askText(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showSteps(const QString&, int, int) override {}
    void endSteps() override {}
    int questions = 0;
};

[[noreturn]] void failed(const QString& text) {
    std::fprintf(stderr, "server benchmark failed: %s\n", qPrintable(text));
    std::exit(1);
}

// One client: opens the database, says "ready", waits for a line, records, says "done <questions>".
int recordClient(const QString& location, int count, const QString& name) {
    // Each object is built from ones above it, so the order of these declarations matters;
    // destruction in reverse order ends the recorder before the database it was given.
    SilentSound sound;
    PatientDialogs dialogs;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    random.seedFromTimeOfDay();
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    // The location is either the server's connection text or the folder of the SQLite files.
    // recordingRate() passes both kinds unchanged, so the two sides run the same client code.
    database.openLocation(location);
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);
    // Said only after the database is open, which keeps opening out of the measured time. The
    // flush is needed because standard output to a pipe is fully buffered: without it the parent
    // would wait for "ready" while this process waits for its line.
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    // The scores run from 0 to 100 and start again: i = 100 gives 100, i = 101 gives 0. A record
    // number of 0 counts as a failure, and exit code 3 makes the parent end the whole benchmark.
    for (int i = 0; i < count; ++i)
        if (recorder.recordResult(name, QStringLiteral("Add-12 No10"), i % 101) == 0)
            return 3;
    std::printf("done %d\n", dialogs.questions);
    std::fflush(stdout);
    return 0;
}

// Results per second of `clients` processes recording `each` results into `location` at once.
double recordingRate(const QString& location, int clients, int each, int* questions) {
    // A QProcess can be neither copied nor moved, so the vector holds pointers; they also keep
    // each process object alive until its client has finished.
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < clients; ++i) {
        auto worker = std::make_unique<QProcess>();
        // Starts this same program again with four arguments, which together with the program name
        // make the five that main() looks for. start() does not wait, so the clients open the
        // database side by side.
        worker->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("record"), location, QString::number(each), QStringLiteral("Client %1").arg(i)});
        workers.push_back(std::move(worker));
    }
    // Nobody is told to go before all have said "ready". Taking the clients in turn costs nothing,
    // since one that is ready early just waits for its line.
    for (auto& worker : workers) {
        if (!worker->waitForStarted())
            failed(QStringLiteral("a client did not start"));
        // Data may arrive in pieces, so the loop goes on until a whole line is there. The line is
        // looked for before waiting, because a client that has already said "ready" sends nothing
        // more until it is told to go. The wait also fails when the client ends early.
        while (!worker->canReadLine())
            if (!worker->waitForReadyRead(60000))
                failed(QStringLiteral("a client did not open the database: ") +
                       QString::fromLocal8Bit(worker->readAllStandardError()));
        // Takes "ready" out of the buffer, which leaves only the "done" line for the reading after
        // the run.
        worker->readLine();
    }
    QElapsedTimer timer;
    timer.start();
    // write() puts the line into QProcess's buffer, and no event loop runs here to send it;
    // waitForBytesWritten() in the next loop does that. The clock is already running, so handing
    // out the start signal is part of the measured time.
    for (auto& worker : workers)
        worker->write("go\n");
    for (auto& worker : workers)
        worker->waitForBytesWritten();
    // The order of waiting does not matter for the rate: the clock is read after the loop, when
    // the slowest client has ended. The time therefore includes the clients' closing of the
    // database and their exit.
    for (auto& worker : workers) {
        if (!worker->waitForFinished(600000) || worker->exitCode() != 0)
            failed(QStringLiteral("a client failed: ") + QString::fromLocal8Bit(worker->readAllStandardError()));
        // For "done 3" the last space is at index 4, so mid(5) gives "3". The caller's counter is
        // added to, not set, and so sums over all samples.
        const QByteArray done = worker->readAllStandardOutput().trimmed();
        *questions += done.mid(done.lastIndexOf(' ') + 1).toInt();
    }
    // With 30 clients of 40 results each, 1,200 results in 2 seconds give 600 per second.
    return clients * each / (static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

// Must differ from every key fill() makes for the small rankings. "Add-1 No10" is one of those,
// and the extra word keeps the 100,000 rows out of it.
const QString BigKey = QStringLiteral("Add-1 School No10");

// 1,000,000 results like bench_results --full: 2,000 keys of 100 players, dates over a year, and one
// key with 1,000 players and 100,000 results in the last 50 days.
void fill(DatabaseConnection& connection, int results) {
    // The first INSERT below has these sizes written out as numbers (k * 100, 0 to 1999, 0 to 99),
    // so a change to Keys or Players has to be made there too.
    constexpr int Keys = 2000;
    constexpr int Players = 100;
    constexpr int BigPlayers = 1000;
    // With 1,000,000 results, 100,000 go to the big key and 900,000 to the 200,000 pairs of key
    // and player. That is 4 or 5 results for each pair and 450 for each ordinary key.
    const int big = results / 10;
    const int pairs = Keys * Players;
    const QString now = StoredDateTime::toText(QDateTime::currentDateTime());
    connection.begin();
    // NameNr runs without gaps from 1 (k = 0, p = 0) to 200,000 (k = 1999, p = 99). PostgreSQL
    // arrays start at 1, hence the + 1: k = 23 takes element 4, and 23 / 10 + 1 = 3, which gives
    // "Divide-3 No10".
    connection.execute(QStringLiteral(
        "INSERT INTO Namen (NameNr, Name, Datei) SELECT k * 100 + p + 1, 'Player ' || ((k * 37 + p * 53) % 5000), "
        "(ARRAY['Add','Subtract','Multiply','Divide','Mixed','FractAdd','FractSubtract','FractMultiply',"
        "'FractDivide','FractMixed'])[k % 10 + 1] || '-' || (k / 10 + 1) || ' No10' "
        "FROM generate_series(0, 1999) AS k, generate_series(0, 99) AS p"));
    // The results go round the pairs in turn: i = 200,000 belongs to NameNr 200,000 and i =
    // 200,001 to NameNr 1 again. The scores are whole numbers from 0 to 100, as random() stays
    // below 1.
    connection.execute(
        QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, (i - 1) % :pairs + 1, "
                       "CAST(:now AS timestamp) - make_interval(secs => floor(random() * 365 * 86400)), "
                       "floor(random() * 101) FROM generate_series(1, :count) AS i"),
        {{QStringLiteral(":pairs"), pairs}, {QStringLiteral(":now"), now}, {QStringLiteral(":count"), results - big}});
    // These names continue the numbering after the pairs, from 200,001 to 201,000. Every fiftieth,
    // 20 in all, has a comma in it.
    connection.execute(QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) SELECT :first + j, "
                                      "CASE j % 50 WHEN 0 THEN 'Lee, Pupil ' || j ELSE 'Pupil ' || j END, :key "
                                      "FROM generate_series(0, :players - 1) AS j"),
                       {{QStringLiteral(":first"), pairs + 1},
                        {QStringLiteral(":key"), BigKey},
                        {QStringLiteral(":players"), BigPlayers}});
    // DatNr goes on where the other results stopped, from 900,001 to 1,000,000 with the default
    // size, so no number is used twice. Each of the 1,000 players gets 100 results.
    connection.execute(QStringLiteral("INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT :base + i, "
                                      ":first + (i - 1) % :players, "
                                      "CAST(:now AS timestamp) - make_interval(secs => floor(random() * 50 * 86400)), "
                                      "floor(random() * 101) FROM generate_series(1, :count) AS i"),
                       {{QStringLiteral(":base"), results - big},
                        {QStringLiteral(":first"), pairs + 1},
                        {QStringLiteral(":players"), BigPlayers},
                        {QStringLiteral(":now"), now},
                        {QStringLiteral(":count"), big}});
    // The rows above got their numbers from these statements, so the two number tables are brought
    // up to the highest NameNr and DatNr in use.
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    // Gives the query planner statistics about the new rows. Without them the timings would depend
    // on whether the server had happened to gather its own yet.
    connection.execute(QStringLiteral("ANALYZE"));
}

// Makes an SQL string literal, with quotes inside doubled: O'Neil becomes 'O''Neil'. Needed for
// psql, which gets the query as script text, while fill() can bind its values.
QString literal(const QString& text) {
    QString inner = text;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// One line of the final table. Both lists are in the same unit and get one value per sample; goal
// is only text that is carried into the RESULT line, and nothing here compares it with the ratio.
struct Comparison {
    QString what;
    QString unit;
    QString goal;
    QList<double> program;
    QList<double> reference;
};

// The ratio is the median of the program divided by the median of the reference, not a median of
// ratios: 600 against 100 prints 6.00. So above 1 is good for results per second, below 1 for
// milliseconds. The second loop repeats the figures as lines split by "|", for a script to read.
void report(const QList<Comparison>& comparisons, const char* referenceName) {
    std::printf("%-52s %12s %12s %12s %12s %8s %8s\n", "what", "median", "p90", referenceName, "ref p90", "ratio",
                "p90 rat.");
    for (const Comparison& c : comparisons) {
        const double pm = median(c.program);
        const double rm = median(c.reference);
        const double p9 = percentile90(c.program);
        const double r9 = percentile90(c.reference);
        std::printf("%-52s %12.2f %12.2f %12.2f %12.2f %8.2f %8.2f\n",
                    qPrintable(c.what + QStringLiteral(" (") + c.unit + QLatin1Char(')')), pm, p9, rm, r9, pm / rm,
                    p9 / r9);
    }
    for (const Comparison& c : comparisons)
        std::printf("RESULT|%s|%s|%.3f|%.3f|%.2f|%.2f|%s\n", qPrintable(c.what), qPrintable(c.unit), median(c.program),
                    median(c.reference), median(c.program) / median(c.reference),
                    percentile90(c.program) / percentile90(c.reference), qPrintable(c.goal));
}

} // namespace

// The program plays two parts. As a client it only records and returns; otherwise it makes two
// fresh server databases, measures recording on one, fills the other and measures ranking there.
// Keeping them apart means the recorded results never get into the ranked data.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args.at(1) == QLatin1String("record"))
            return recordClient(args.at(2), args.at(3).toInt(), args.at(4));
        // The index must be above 0, which rules out both the program name and the -1 of an option
        // that was not given. An option that stands last, with no value after it, also gets the
        // fallback.
        const auto option = [&](const char* name, const QString& fallback) {
            const qsizetype at = args.indexOf(QLatin1String(name));
            return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
        };
        const QString socket = option("--socket", QString());
        if (socket.isEmpty())
            failed(QStringLiteral("usage: bench_server --socket <server socket folder> [--samples N] [--clients N] "
                                  "[--records R] [--results N] [--folder <parent>]"));
        const int samples = option("--samples", QStringLiteral("5")).toInt();
        const int clients = option("--clients", QStringLiteral("30")).toInt();
        const int records = option("--records", QStringLiteral("40")).toInt();
        const int results = option("--results", QStringLiteral("1000000")).toInt();
        // The folder is removed with everything in it when root goes out of scope. Its parent
        // decides which disk the SQLite side is measured on.
        QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
        const QString folder = root.path() + QStringLiteral("/ScoreQen");
        QDir().mkpath(folder + QStringLiteral("/NetDir"));

        // The host is left empty in its usual place and given as a parameter instead: PostgreSQL's
        // client library takes a host that starts with a slash as the folder of a Unix socket.
        const auto address = [&](const QString& database) {
            return QStringLiteral("postgresql://quentara@/%1?host=%2").arg(database, socket);
        };
        {
            // Connects to the database "postgres" because a database cannot be dropped over a
            // connection to itself. FORCE ends sessions that an interrupted run may have left.
            // Both statements are refused inside a transaction, so there is no begin() here.
            DatabaseConnection admin{ServerAddress(address(QStringLiteral("postgres")))};
            for (const QString name : {"quentara_bench_record", "quentara_bench_rank"}) {
                admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                admin.execute(QStringLiteral("CREATE DATABASE %1").arg(name));
            }
        }
        const QString recordServer = address(QStringLiteral("quentara_bench_record"));
        const QString rankServer = address(QStringLiteral("quentara_bench_rank"));
        ServerProbe::createSchema(recordServer);
        ServerProbe::createSchema(rankServer);
        {
            ResultsDatabase create; // the tables, so that no client's time includes making them
            create.openServer(recordServer);
            create.openResultsDatabase(folder);
        }
        const QStorageInfo disk(root.path());
        const QStorageInfo serverDisk(socket);
        std::printf("SQLite files in %s (%s, %s); server data below %s (%s, %s)\n", qPrintable(folder),
                    disk.device().constData(), disk.fileSystemType().constData(), qPrintable(socket),
                    serverDisk.device().constData(), serverDisk.fileSystemType().constData());

        Comparison one{QStringLiteral("record: server, 1 client vs SQLite, 1 process"),
                       QStringLiteral("results/s"),
                       QStringLiteral("report"),
                       {},
                       {}};
        Comparison many{QStringLiteral("record: server, %1 clients vs SQLite, %1 processes").arg(clients),
                        QStringLiteral("results/s"),
                        QStringLiteral(">= 5"),
                        {},
                        {}};
        // Summed over all samples: 0 is one client on the server, 1 one on SQLite, 2 many on the
        // server, 3 many on SQLite.
        int questions[4] = {};
        for (int sample = 0; sample < samples; ++sample) {
            // Alternating, and the order turned round every other sample.
            if (sample % 2 == 0) {
                // A single client records five times as many results, 200 instead of 40 by
                // default, so that its run is not too short to time.
                one.program.append(recordingRate(recordServer, 1, records * 5, &questions[0]));
                one.reference.append(recordingRate(folder, 1, records * 5, &questions[1]));
                many.program.append(recordingRate(recordServer, clients, records, &questions[2]));
                many.reference.append(recordingRate(folder, clients, records, &questions[3]));
            } else {
                // The exact reverse of the order above. Both stores grow with every sample, and
                // the machine's load may drift; turning the order round keeps either side from
                // always running first.
                many.reference.append(recordingRate(folder, clients, records, &questions[3]));
                many.program.append(recordingRate(recordServer, clients, records, &questions[2]));
                one.reference.append(recordingRate(folder, 1, records * 5, &questions[1]));
                one.program.append(recordingRate(recordServer, 1, records * 5, &questions[0]));
            }
            std::printf("sample %d: %.0f / %.0f results/s from one, %.0f / %.0f from %d\n", sample + 1,
                        one.program.last(), one.reference.last(), many.program.last(), many.reference.last(), clients);
            std::fflush(stdout);
        }
        std::printf("busy questions answered Yes: server %d + %d, SQLite %d + %d\n\n", questions[0], questions[2],
                    questions[1], questions[3]);

        ResultsDatabase database;
        database.openServer(rankServer);
        QElapsedTimer filling;
        filling.start();
        fill(database.connection(), results);
        std::printf("server filled with %d results in %.1f s\n", results, filling.elapsed() / 1000.0);
        const QDate today = QDate::currentDate();
        // Reaches 10 days further back than the 50 days of the big key, so all of its results are
        // ranked. Both limits are the start of a day, so the end has to be tomorrow for today's
        // results to count.
        const QDate from = today.addDays(-60);
        const QDate to = today.addDays(1);
        // The ratio only means something while this is the query RankingQuery sends; a change to
        // its conditions or order has to be made here as well.
        const auto query = [&](const QString& key) {
            return QStringLiteral("SELECT N.Name, D.Score, D.Datum FROM Namen N JOIN Dat D ON N.NameNr = D.NameNr "
                                  "WHERE (N.Datei = %1) AND (D.Datum >= %2) AND (D.Datum <= %3) "
                                  "ORDER BY D.Score DESC NULLS LAST;\n")
                .arg(literal(key), literal(StoredDateTime::startOfDay(from)), literal(StoredDateTime::startOfDay(to)));
        };
        Comparison small{QStringLiteral("server ranking of one key vs psql"),
                         QStringLiteral("ms"),
                         QStringLiteral("<= 1.5"),
                         {},
                         {}};
        Comparison big{QStringLiteral("server ranking of a 100,000-row key vs psql"),
                       QStringLiteral("ms"),
                       QStringLiteral("<= 1.5"),
                       {},
                       {}};
        qsizetype smallRows = 0;
        qsizetype bigRows = 0;
        constexpr int Repeats = 10;
        SystemRandomSource random;
        random.seedFromTimeOfDay();
        // An odd number of samples, 11 by default, so that one of them is the middle one.
        for (int sample = 0; sample < samples * 2 + 1; ++sample) {
            // A new key for each sample, put together as in fill(): k = 1999 gives "FractMixed-200
            // No10". Both sides of a sample rank the same key.
            const int k = static_cast<int>(random.random(2000));
            const QString key = QStringLiteral("%1-%2 No10")
                                    .arg(QStringList{"Add", "Subtract", "Multiply", "Divide", "Mixed", "FractAdd",
                                                     "FractSubtract", "FractMultiply", "FractDivide", "FractMixed"}
                                             .at(k % 10))
                                    .arg(k / 10 + 1);
            QElapsedTimer timer;
            timer.start();
            // Timed as one block and then divided, since a single ranking of a small key is short:
            // 25,000,000 ns over 10 repeats are 2.5 ms each.
            for (int repeat = 0; repeat < Repeats; ++repeat)
                smallRows = RankingQuery::rank(database.connection(), key, from, to).size();
            small.program.append(static_cast<double>(timer.nsecsElapsed()) / 1e6 / Repeats);
            small.reference.append(
                BenchSupport::psqlMs(socket, QStringLiteral("quentara_bench_rank"), QString(), query(key), Repeats));
            // Fewer repeats are enough here, as each one fetches 100,000 rows by default.
            constexpr int BigRepeats = 3;
            timer.restart();
            for (int repeat = 0; repeat < BigRepeats; ++repeat)
                bigRows = RankingQuery::rank(database.connection(), BigKey, from, to).size();
            big.program.append(static_cast<double>(timer.nsecsElapsed()) / 1e6 / BigRepeats);
            big.reference.append(BenchSupport::psqlMs(socket, QStringLiteral("quentara_bench_rank"), QString(),
                                                      query(BigKey), BigRepeats));
        }
        // Shows that the timed queries really found rows. The counts are those of the last sample;
        // the large one should be a tenth of --results.
        std::printf("one key ranks %lld rows, the large one %lld\n\n", static_cast<long long>(smallRows),
                    static_cast<long long>(bigRows));
        std::printf("recording (higher is better; ratio = server / SQLite)\n");
        report({one, many}, "SQLite");
        std::printf("\nranking (ratio = program / psql)\n");
        report({small, big}, "psql");
        database.close();
        BenchSupport::printLoadAverage("results server");
    } catch (const EngineError& error) {
        failed(error.describe());
    }
    return 0;
}
