#pragma once

// What the benchmark programs share: a sound system that plays nothing, dialogs that stop the run at
// any message, the time of a piece of work, the statistics they report and psql's own timing of
// statements on a server.

#include "platform/SoundSystem.h"
#include "platform/UserDialogs.h"

#include <QByteArray>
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
    const auto fail = [](const QString& text) {
        std::fprintf(stderr, "benchmark failed: %s\n", qPrintable(text));
        std::exit(1);
    };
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
