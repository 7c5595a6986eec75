#pragma once

// What the benchmark programs share: a sound system that plays nothing, dialogs that stop the run at
// any message, the time of a piece of work, the statistics they report, the sqlite3 shell on the
// files of a results folder and psql's own timing of statements on a server.

#include "platform/SoundSystem.h"
#include "platform/UserDialogs.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace BenchSupport {

// Ends the benchmark as failed.
[[noreturn]] inline void fail(const QString& text) {
    std::fprintf(stderr, "benchmark failed: %s\n", qPrintable(text));
    std::exit(1);
}

// No sound in a benchmark run.
class SilentSound : public SoundSystem {
public:
    std::unique_ptr<WavePlayer> createPlayer() override { return nullptr; }
    void playFile(const QString&) override {}
    void beep(BeepKind) override {}
};

// A benchmark expects no message: one ends the run with exit code 2 and the message on stderr.
class FailingDialogs : public UserDialogs {
public:
    void showMessage(MessageKind, const QString& text, int) override { fail(text); }
    bool askYesCancel(const QString& text) override { return fail(text); }
    bool askYesNo(const QString& text, bool) override { return fail(text); }
    QString askText(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showSteps(const QString&, int, int) override {}
    void endSteps() override {}

private:
    static bool fail(const QString& text) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(2);
    }
};

// Milliseconds that `work` took.
inline double elapsedMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Nearest rank: the smallest value with at least nine tenths of the values at or below it.
inline double percentile90(QList<double> values) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<qsizetype>(std::ceil(0.9 * static_cast<double>(values.size())));
    return values.at(std::max<qsizetype>(rank, 1) - 1);
}

// The machine's load average over 1, 5 and 15 minutes, for the figures to be read with; also as a
// "LOAD|<benchmark>|..." line for run_all.sh.
inline void printLoadAverage(const char* benchmark) {
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return;
    std::printf("load average (1, 5, 15 min): %.2f %.2f %.2f\nLOAD|%s|%.2f %.2f %.2f\n", load[0], load[1], load[2],
                benchmark, load[0], load[1], load[2]);
}

// The sqlite3 shell on the table files of a results folder, attached under the names the program
// gives them, with the program's sync setting: the reference of the benchmarks on SQLite files. A
// sample is one run of the shell doing the work a number of times, timed as a whole, its start and
// the opening of the files included (startMs() gives their time alone, for the report; nothing is
// subtracted). The program's side of a sample repeats the same work as often in one loop.
class SqliteShell {
public:
    explicit SqliteShell(const QString& folder)
        : m_folder(folder) {
        const QList<std::pair<QString, QString>> attached{{QStringLiteral("Dat.DB"), QStringLiteral("DatFile")},
                                                          {QStringLiteral("NamenID.DB"), QStringLiteral("NamenIdFile")},
                                                          {QStringLiteral("DatId.DB"), QStringLiteral("DatIdFile")},
                                                          {QStringLiteral("Tasks.DB"), QStringLiteral("TasksFile")}};
        m_prelude = QStringLiteral("PRAGMA main.synchronous = FULL;\n");
        for (const auto& [file, schema] : attached) {
            if (!QDir(folder).exists(file))
                continue;
            m_prelude += QStringLiteral("ATTACH DATABASE '%1/%2' AS %3;\nPRAGMA %3.synchronous = FULL;\n")
                             .arg(folder, file, schema);
        }
        m_prelude += QStringLiteral(".output /dev/null\n");
    }

    // Milliseconds per repetition of one run doing `work` `repeats` times after `setUp`.
    double workMs(const QString& setUp, const QString& work, int repeats) const {
        QString script = m_prelude + setUp;
        for (int repeat = 0; repeat < repeats; ++repeat)
            script += work;
        return run(script, nullptr) / repeats;
    }
    // Milliseconds of the shell's start and the opening of the files alone.
    double startMs() const { return run(m_prelude, nullptr); }
    // What the shell prints for `script` (after the files are attached), e.g. a query plan.
    QString output(const QString& script) const {
        QByteArray printed;
        run(QString(m_prelude).replace(QStringLiteral(".output /dev/null\n"), QString()) + script, &printed);
        return QString::fromUtf8(printed);
    }

private:
    double run(const QString& script, QByteArray* printed) const {
        QProcess shell;
        QElapsedTimer timer;
        timer.start();
        shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), m_folder + QStringLiteral("/Namen.DB")});
        if (!shell.waitForStarted())
            fail(QStringLiteral("the sqlite3 shell could not be started"));
        shell.write(script.toUtf8());
        shell.closeWriteChannel();
        if (!shell.waitForFinished(600000))
            fail(QStringLiteral("the sqlite3 shell took longer than 10 minutes"));
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const QByteArray errors = shell.readAllStandardError();
        if (shell.exitCode() != 0 || !errors.isEmpty())
            fail(QStringLiteral("sqlite3 shell: ") + QString::fromLocal8Bit(errors));
        if (printed)
            *printed = shell.readAllStandardOutput();
        return elapsed;
    }

    QString m_folder;
    QString m_prelude;
};

// A text as an SQL literal for the shells' scripts (the benchmarks' own data, never a user's).
inline QString sqlLiteral(const QString& text) {
    QString inner = text;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// psql on a database of the server listening in the folder `socket`: milliseconds of one run of
// `work`, the mean of `repeats` runs in one script as psql's own \timing measures each (so psql's
// start and login are not counted, and nothing is subtracted). `setUp` runs first, untimed; it may
// prepare what `work` executes. Ends the benchmark when psql fails.
inline double psqlMs(const QString& socket, const QString& database, const QString& setUp, const QString& work,
                     int repeats) {
    QString script = QStringLiteral("SET search_path = scoreqen;\n") + setUp + QStringLiteral("\\timing on\n");
    for (int repeat = 0; repeat < repeats; ++repeat)
        script += work;
    QProcess psql;
    // The rows go to /dev/null; the times come on standard output.
    psql.start(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                QStringLiteral("-h"), socket, QStringLiteral("-U"), QStringLiteral("quentara"), QStringLiteral("-d"),
                database, QStringLiteral("-o"), QStringLiteral("/dev/null")});
    if (!psql.waitForStarted())
        fail(QStringLiteral("psql could not be started"));
    psql.write(script.toUtf8());
    psql.closeWriteChannel();
    if (!psql.waitForFinished(300000) || psql.exitCode() != 0)
        fail(QStringLiteral("psql: ") + QString::fromLocal8Bit(psql.readAllStandardError()));
    double total = 0;
    int timed = 0;
    for (const QByteArray& line : psql.readAllStandardOutput().split('\n')) {
        // "Time: 12.345 ms", or with minutes and more "Time: 61234.567 ms (01:01.235)"
        if (!line.startsWith("Time: "))
            continue;
        const QList<QByteArray> words = line.split(' ');
        bool ok = false;
        const double ms = words.value(1).toDouble(&ok);
        if (ok) {
            total += ms;
            ++timed;
        }
    }
    if (timed != repeats)
        fail(QStringLiteral("psql reported %1 times for %2 statements").arg(timed).arg(repeats));
    return total / repeats;
}

} // namespace BenchSupport
