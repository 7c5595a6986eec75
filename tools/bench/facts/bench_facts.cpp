// Speed of opening a player's fact map against the sqlite3 shell running the same query on the same
// files. The database holds 5,000,000 stored tasks of 1,000 players (about 5,000 tasks each) in six
// drills. A sample of the program is the time of the query and the fact map made from its rows (what
// the window reads before it shows), repeated in one loop, divided by the repetitions; a sample of
// the shell is one run of the shell doing the same query as many times, timed as a whole, its start
// included (see BenchSupport::SqliteShell). Program and shell take turns, each sample for another
// player. Prints the query plan, medians, 90th percentiles and their ratios (goal: the program's p90
// under 100 ms) and the load average. With --socket, the same on a database "quentara_bench_facts" of
// the PostgreSQL server listening there, against psql running the same prepared statement as many
// times, timed by its own \timing (BenchSupport::psqlMs).
//
//   bench_facts [--folder <parent folder>] [--socket <server socket folder>] [--tasks N] [--samples N] [--keep]
//   bench_facts --existing <folder holding ScoreQen, kept by an earlier --keep> [--samples N]

#include "BenchServer.h"
#include "BenchSupport.h"
#include "facts/FactHistory.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/ResultsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

using BenchSupport::median;
using BenchSupport::percentile90;

namespace {

constexpr int Players = 1000;
constexpr int TasksPerDrill = 10;

constexpr int Repeats = 10;

[[noreturn]] void failed(const QString& text) {
    BenchSupport::fail(QStringLiteral("fact map: ") + text);
}

// The shell's bound name, as the program binds it.
QString nameParameter(const QString& player) {
    return QStringLiteral(".parameter set :name \"%1\"\n").arg(BenchSupport::sqlLiteral(player));
}

QString playerName(int player) {
    return QStringLiteral("Player %1").arg(player);
}

// Six pairs per player (Add, Subtract, Multiply, Divide, Mixed and FractAdd, range 12), each drill
// ten tasks; the tasks of a drill are of its operation with operands 0 to 12.
void fill(DatabaseConnection& connection, int tasks) {
    const bool server = connection.engine() == Engine::PostgreSQL;
    // A whole number from 0 to n - 1 drawn at random, and a time in the year before 1 Dec 2026.
    const auto randomBelow = [server](int n) {
        return server ? QStringLiteral("floor(random() * %1)::int").arg(n)
                      : QStringLiteral("(abs(random()) % %1)").arg(n);
    };
    const QString dayInTheYear =
        server ? QStringLiteral("TIMESTAMP '2026-12-01' - %1 * INTERVAL '1 second'").arg(randomBelow(365 * 86400))
               : QStringLiteral("datetime('2026-12-01', '-' || %1 || ' seconds')").arg(randomBelow(365 * 86400));
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i < :players - 1), "
                       "d(x, drill) AS (VALUES (0, 'Add'), (1, 'Subtract'), (2, 'Multiply'), (3, 'Divide'), "
                       "(4, 'Mixed'), (5, 'FractAdd')) "
                       "INSERT INTO Namen (NameNr, Name, Datei) "
                       "SELECT p.i * 6 + d.x + 1, 'Player ' || p.i, d.drill || '-12 No10' FROM p, d"),
        {{QStringLiteral(":players"), Players}});
    const int drills = tasks / TasksPerDrill;
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM r WHERE i < :drills - 1) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) "
                       "SELECT i + 1, i % (:players * 6) + 1, %1, %2 FROM r")
            .arg(dayInTheYear, randomBelow(101)),
        {{QStringLiteral(":drills"), drills}, {QStringLiteral(":players"), Players}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE t(pos) AS (SELECT 1 UNION ALL SELECT pos + 1 FROM t WHERE pos < :perDrill), "
                       "o(DatNr, Pos, NameNr, Datum, drill, a, b) AS ("
                       "SELECT D.DatNr, t.pos, D.NameNr, D.Datum, (D.NameNr - 1) % 6, %1, %2 + 1 FROM Dat D, t) "
                       "INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                       "SELECT DatNr, Pos, NameNr, CASE drill "
                       "WHEN 0 THEN a || '+' || b WHEN 1 THEN (a + b) || '-' || a WHEN 2 THEN a || '*' || b "
                       "WHEN 3 THEN (a * b) || '/' || b WHEN 4 THEN a || '*' || b "
                       "ELSE a || '/' || b || '+1/' || (b + 1) END, '', "
                       "CASE %3 WHEN 0 THEN 'wrong' WHEN 1 THEN 'late' ELSE 'correct' END, "
                       "500 + %4, Datum FROM o")
            .arg(randomBelow(13), randomBelow(12), randomBelow(10), randomBelow(8000)),
        {{QStringLiteral(":perDrill"), TasksPerDrill}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int tasks = option("--tasks", QStringLiteral("5000000")).toInt();
    const int samples = option("--samples", QStringLiteral("21")).toInt();
    const QString existing = option("--existing", QString());
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = (existing.isEmpty() ? root.path() : existing) + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    const QString socket = option("--socket", QString());
    const QString serverDatabase = QStringLiteral("quentara_bench_facts");

    try {
        ResultsDatabase database;
        if (socket.isEmpty()) {
            database.openResultsDatabase(folder);
        } else {
            database.openServer(BenchServer::freshDatabase(socket, serverDatabase));
        }
        DatabaseConnection& connection = database.connection();
        if (existing.isEmpty() || !socket.isEmpty()) {
            std::printf("filling %d tasks of %d players%s...\n", tasks, Players,
                        socket.isEmpty() ? "" : " on the server");
            std::fflush(stdout);
            fill(connection, tasks);
        }

        const QString sql = FactHistory::statement();
        std::optional<BenchSupport::SqliteShell> shell;
        if (socket.isEmpty()) {
            shell.emplace(folder);
            std::printf("query plan:\n%s\n",
                        qPrintable(shell->output(nameParameter(playerName(0)) + QStringLiteral("EXPLAIN QUERY PLAN ") +
                                                 sql + QStringLiteral(";\n"))));
        }
        // psql runs the statement prepared, as the program does, with the player's name bound.
        const QString prepare = QStringLiteral("PREPARE facts(text) AS %1;\n")
                                    .arg(QString(sql).replace(QStringLiteral(":name"), QStringLiteral("$1")));
        const auto referenceMs = [&](const QString& player) {
            if (shell)
                return shell->workMs(nameParameter(player), sql + QStringLiteral(";\n"), Repeats);
            return BenchSupport::psqlMs(socket, serverDatabase, prepare,
                                        QStringLiteral("EXECUTE facts(%1);\n").arg(BenchSupport::sqlLiteral(player)),
                                        Repeats);
        };

        QList<double> program;
        QList<double> reference;
        qsizetype facts = 0;
        for (int sample = 0; sample < samples; ++sample) {
            const QString player = playerName((sample * 97) % Players);
            program.append(BenchSupport::elapsedMs([&] {
                               for (int repeat = 0; repeat < Repeats; ++repeat)
                                   facts = FactHistory::load(connection, player).facts().size();
                           }) /
                           Repeats);
            reference.append(referenceMs(player));
        }
        const double pm = median(program);
        const double p9 = percentile90(program);
        const double sm = median(reference);
        const double s9 = percentile90(reference);
        std::printf(
            "\n%d samples of %d maps each, program and %s in turn; a player has about %d tasks and %lld facts\n",
            samples, Repeats, shell ? "shell" : "psql", tasks / Players, static_cast<long long>(facts));
        if (shell)
            std::printf("the shell's start and opening alone take %.2f ms, counted once per sample\n",
                        shell->startMs());
        std::printf("%-28s %10s %10s %10s %10s %8s %8s\n", "operation", "ms", "p90", "shell ms", "shell p90", "ratio",
                    "p90 rat");
        std::printf("%-28s %10.2f %10.2f %10.2f %10.2f %8.2f %8.2f\n", "fact map of one player", pm, p9, sm, s9,
                    pm / sm, p9 / s9);
        std::printf("RESULT|fact map of one player%s|ms|%.3f|%.3f|%.2f|%.2f|program p90 < 100 ms: %s\n",
                    shell ? " (SQLite)" : " (server)", pm, sm, pm / sm, p9 / s9, p9 < 100.0 ? "met" : "missed");
        BenchSupport::printLoadAverage("fact map");
    } catch (const EngineError& error) {
        failed(error.describe());
    }
    return 0;
}
