// Speed of opening a player's fact map against the sqlite3 shell running the same query on the same
// files. The database holds 5,000,000 stored tasks of 1,000 players (about 5,000 tasks each) in six
// drills. A sample of the program is the query and the fact map made from its rows (what the window
// reads before it shows); a sample of the shell is its wall-clock time with the query minus the same
// shell run without it, so that its start and the opening of the files are not counted. Program and
// shell take turns, each sample for another player. Prints the query plan, medians, 90th
// percentiles and their ratios (goal: the program under 100 ms).
//
//   bench_facts [--folder <parent folder>] [--tasks N] [--samples N] [--keep]

#include "BenchSupport.h"
#include "facts/FactHistory.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/ResultsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using BenchSupport::median;
using BenchSupport::percentile90;

namespace {

constexpr int Players = 1000;
constexpr int TasksPerDrill = 10;

[[noreturn]] void failed(const QString& text) {
    std::fprintf(stderr, "fact map benchmark failed: %s\n", qPrintable(text));
    std::exit(1);
}

QString playerName(int player) {
    return QStringLiteral("Player %1").arg(player);
}

// Six pairs per player (Add, Subtract, Multiply, Divide, Mixed and FractAdd, range 12), each drill
// ten tasks; the tasks of a drill are of its operation with operands 0 to 12.
void fill(DatabaseConnection& connection, int tasks) {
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
                       "SELECT i + 1, i % (:players * 6) + 1, "
                       "datetime('2026-12-01', '-' || (abs(random()) % (365 * 86400)) || ' seconds'), "
                       "abs(random()) % 101 FROM r"),
        {{QStringLiteral(":drills"), drills}, {QStringLiteral(":players"), Players}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE t(pos) AS (SELECT 1 UNION ALL SELECT pos + 1 FROM t WHERE pos < :perDrill), "
                       "o(DatNr, Pos, NameNr, Datum, drill, a, b) AS ("
                       "SELECT D.DatNr, t.pos, D.NameNr, D.Datum, (D.NameNr - 1) % 6, abs(random()) % 13, "
                       "abs(random()) % 12 + 1 FROM Dat D, t) "
                       "INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                       "SELECT DatNr, Pos, NameNr, CASE drill "
                       "WHEN 0 THEN a || '+' || b WHEN 1 THEN (a + b) || '-' || a WHEN 2 THEN a || '*' || b "
                       "WHEN 3 THEN (a * b) || '/' || b WHEN 4 THEN a || '*' || b "
                       "ELSE a || '/' || b || '+1/' || (b + 1) END, '', "
                       "CASE abs(random()) % 10 WHEN 0 THEN 'wrong' WHEN 1 THEN 'late' ELSE 'correct' END, "
                       "500 + abs(random()) % 8000, Datum FROM o"),
        {{QStringLiteral(":perDrill"), TasksPerDrill}});
    connection.execute(QStringLiteral("UPDATE NamenID SET ID1 = (SELECT MAX(NameNr) FROM Namen)"));
    connection.execute(QStringLiteral("UPDATE DatId SET ID2 = (SELECT MAX(DatNr) FROM Dat)"));
    connection.commit();
    connection.execute(QStringLiteral("ANALYZE"));
}

// The sqlite3 shell on the same files, attached as the program attaches them.
class Shell {
public:
    Shell(const QString& folder, QString attachments)
        : m_folder(folder)
        , m_attachments(std::move(attachments)) {}

    double workMs(const QString& player, const QString& sql) const {
        const QString setUp = QStringLiteral(".parameter set :name \"'%1'\"\n").arg(player);
        return run(prelude() + setUp + sql + QStringLiteral(";\n")) - run(prelude() + setUp);
    }

    QString plan(const QString& player, const QString& sql) const {
        return output(QStringLiteral("%1.parameter set :name \"'%2'\"\nEXPLAIN QUERY PLAN %3;\n")
                          .arg(m_attachments, player, sql));
    }

private:
    QString prelude() const { return m_attachments + QStringLiteral(".output /dev/null\n"); }

    QString output(const QString& script) const {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), m_folder + QStringLiteral("/Namen.DB")});
        if (!shell.waitForStarted())
            failed(QStringLiteral("the sqlite3 shell could not be started"));
        shell.write(script.toUtf8());
        shell.closeWriteChannel();
        if (!shell.waitForFinished(300000))
            failed(QStringLiteral("the sqlite3 shell took longer than 5 minutes"));
        const QByteArray errors = shell.readAllStandardError();
        if (shell.exitCode() != 0 || !errors.isEmpty())
            failed(QStringLiteral("sqlite3 shell: ") + QString::fromLocal8Bit(errors));
        return QString::fromLocal8Bit(shell.readAllStandardOutput());
    }

    double run(const QString& script) const {
        QElapsedTimer timer;
        timer.start();
        output(script);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

    QString m_folder;
    QString m_attachments;
};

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
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    try {
        ResultsDatabase database;
        database.openResultsDatabase(folder);
        DatabaseConnection& connection = database.connection();
        std::printf("filling %d tasks of %d players...\n", tasks, Players);
        std::fflush(stdout);
        fill(connection, tasks);

        QString attachments;
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*.DB")}, QDir::Files, QDir::Name)) {
            if (file == QStringLiteral("Namen.DB"))
                continue;
            const QString schema = file == QStringLiteral("Dat.DB")       ? QStringLiteral("DatFile")
                                   : file == QStringLiteral("NamenID.DB") ? QStringLiteral("NamenIdFile")
                                   : file == QStringLiteral("DatId.DB")   ? QStringLiteral("DatIdFile")
                                                                          : QStringLiteral("TasksFile");
            attachments += QStringLiteral("ATTACH DATABASE '%1/%2' AS %3;\n").arg(folder, file, schema);
        }
        const Shell shell(folder, attachments);
        const QString sql = FactHistory::statement();
        std::printf("query plan:\n%s\n", qPrintable(shell.plan(playerName(0), sql)));

        QList<double> program;
        QList<double> reference;
        qsizetype facts = 0;
        for (int sample = 0; sample < samples; ++sample) {
            const QString player = playerName((sample * 97) % Players);
            QElapsedTimer timer;
            timer.start();
            const FactMap map = FactHistory::load(connection, player);
            program.append(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            facts = map.facts().size();
            reference.append(shell.workMs(player, sql));
        }
        const double pm = median(program);
        const double p9 = percentile90(program);
        const double sm = median(reference);
        const double s9 = percentile90(reference);
        std::printf("\n%d samples, program and shell in turn; a player has about %d tasks and %lld facts\n", samples,
                    tasks / Players, static_cast<long long>(facts));
        std::printf("%-28s %10s %10s %10s %10s %8s %8s\n", "operation", "ms", "p90", "shell ms", "shell p90", "ratio",
                    "p90 rat");
        std::printf("%-28s %10.2f %10.2f %10.2f %10.2f %8.2f %8.2f\n", "fact map of one player", pm, p9, sm, s9,
                    pm / sm, p9 / s9);
        std::printf("RESULT|fact map of one player|ms|%.3f|%.3f|%.2f|%.2f|program p90 < 100 ms: %s\n", pm, sm, pm / sm,
                    p9 / s9, p9 < 100.0 ? "met" : "missed");
    } catch (const EngineError& error) {
        failed(error.describe());
    }
    return 0;
}
