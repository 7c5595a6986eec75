// A second program instance for the tests that need several processes on one database folder, or
// on one results server: wherever <folder> is given, a postgresql:// address may stand instead.
//
//   results_record_worker record <folder> <count> <keys> <name>...
//       waits for a line on stdin, then records <count> results, taking the names in turn and, after
//       each round of names, the next of <keys> exercise keys ("Add-1 No10", "Add-2 No10", ...), and
//       prints the DatNr of each result once it is committed. Exit code 0 when every result was
//       recorded without any message box.
//   results_record_worker start <folder> <count> <name>
//       prints "ready", waits for a line on stdin, then opens the database folder as a program start
//       does (creating what is missing) and records <count> results of <name>, printing the DatNr of
//       each once it is committed. Exit code 0 when every result was recorded without any message box.
//   results_record_worker view <folder>
//       as a user who may read the folder but not write it (run as root, it becomes "nobody"
//       first): opens the folder, prints "keys <n>" and "ranked <n>" for the exercise list and the
//       ranking of "Add-12 No10" and "tasks <n>" for the stored tasks, then records one result and prints "recorded
//       <DatNr>" and each message shown as "message <text>". An engine error thrown instead is printed as "error
//       <text>".
//   results_record_worker die <folder>
//       records a result of "Ada" with three tasks and is killed (SIGKILL, by a trigger) the moment
//       the third task is written, before the COMMIT.
//   results_record_worker hold <folder> <milliseconds>
//       takes the write lock of the database, prints "held", keeps the lock for the given time (for
//       good when negative), then lets it go.
//   results_record_worker read <folder> <milliseconds>
//       holds a read transaction on Dat.DB, as a program reading the results would, prints "held",
//       keeps it for the given time (for good when negative), then ends it.

#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/SystemRandomSource.h"
#include "results/RankingQuery.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

int record(const QString& folder, int count, int keys, const QStringList& names) {
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    dialogs.defaultAnswer = true; // "Database is busy! Try again?" - yes, always
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    random.seedFromTimeOfDay();
    TextSlots texts;
    texts.setText(Slot::txtDatabaseBusyRetry, QStringLiteral("busy"));
    SystemClock clock;
    ResultsDatabase database;
    database.openLocation(folder);
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);

    std::string go;
    std::getline(std::cin, go);
    for (int i = 0; i < count; ++i) {
        const int round = i / static_cast<int>(names.size());
        const QString key = QStringLiteral("Add-%1 No10").arg(round % keys + 1);
        const int datNr = recorder.recordResult(names.at(i % names.size()), key, i % 101);
        if (datNr == 0) {
            for (const FakeUserDialogs::Shown& shown : dialogs.messages)
                std::fprintf(stderr, "%s\n", qPrintable(shown.text));
            return 3;
        }
        std::printf("%d\n", datNr);
        std::fflush(stdout);
    }
    // A busy question answered Yes is the patience a teacher gives a crowded database (thirty
    // instances under the sanitizers on two cores get there); it is reported, not a failure. Any
    // other message is.
    if (!dialogs.messages.isEmpty() || !dialogs.questions.isEmpty())
        std::fprintf(stderr, "%lld messages, %lld questions\n", static_cast<long long>(dialogs.messages.size()),
                     static_cast<long long>(dialogs.questions.size()));
    return dialogs.messages.isEmpty() ? 0 : 2;
}

void killNow(sqlite3_context*, int, sqlite3_value**) {
    std::raise(SIGKILL);
}

int die(const QString& folder) {
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);
    database.openResultsDatabase(folder);
    // The database's connection is the only one of this process.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QVariant handle = QSqlDatabase::database(name, false).driver()->handle();
        sqlite3* connection = *static_cast<sqlite3* const*>(handle.data());
        if (sqlite3_create_function(connection, "kill_now", 0, SQLITE_UTF8, nullptr, killNow, nullptr, nullptr) !=
            SQLITE_OK)
            return 6;
    }
    database.connection().execute(QStringLiteral("CREATE TEMP TRIGGER KillAtThirdTask AFTER INSERT ON TasksFile.Tasks "
                                                 "WHEN NEW.Pos = 3 BEGIN SELECT kill_now(); END"));
    const AnsweredTasks tasks{{QStringLiteral("7*8"), QStringLiteral("56"), TaskVerdict::Correct, 1000},
                              {QStringLiteral("6*9"), QStringLiteral("45"), TaskVerdict::Wrong, 2000},
                              {QStringLiteral("3*4"), QStringLiteral("12"), TaskVerdict::Correct, 3000}};
    recorder.recordResult(QStringLiteral("Ada"), QStringLiteral("Multiply-12 No3"), 66, tasks);
    return 7; // the trigger did not fire
}

int start(const QString& folder, int count, const QString& name) {
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    dialogs.defaultAnswer = true;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    random.seedFromTimeOfDay();
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);

    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    database.openLocation(folder);
    for (int i = 0; i < count; ++i) {
        const int datNr = recorder.recordResult(name, QStringLiteral("Add-12 No10"), i % 101);
        if (datNr == 0)
            return 3;
        std::printf("%d\n", datNr);
        std::fflush(stdout);
    }
    return dialogs.messages.isEmpty() && dialogs.questions.isEmpty() ? 0 : 2;
}

int view(const QString& folder) {
    if (::geteuid() == 0) {
        constexpr uid_t Nobody = 65534;
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            return 5;
    }
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages(sound, dialogs);
    SystemRandomSource random;
    TextSlots texts;
    SystemClock clock;
    ResultsDatabase database;
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);
    const auto say = [](const QString& text) {
        std::printf("%s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
    };
    try {
        database.openResultsDatabase(folder);
        say(QStringLiteral("keys %1").arg(RankingQuery::exerciseList(database.connection()).size()));
        say(QStringLiteral("ranked %1")
                .arg(RankingQuery::rank(database.connection(), QStringLiteral("Add-12 No10"), QDate(2000, 1, 1),
                                        QDate(2100, 1, 1))
                         .size()));
        say(QStringLiteral("tasks %1")
                .arg(database.connection()
                         .select(QStringLiteral("SELECT COUNT(*) FROM TasksFile.Tasks"))
                         .value(0)
                         .value(0)
                         .toInt()));
        say(QStringLiteral("recorded %1")
                .arg(recorder.recordResult(QStringLiteral("Eve"), QStringLiteral("Add-12 No10"), 60)));
    } catch (const EngineError& error) {
        say(QStringLiteral("error ") + error.describe());
    }
    for (const FakeUserDialogs::Shown& shown : dialogs.messages)
        say(QStringLiteral("message ") + shown.text);
    return 0;
}

int hold(const QString& folder, int milliseconds) {
    ResultsDatabase database;
    database.openLocation(folder);
    database.connection().begin();
    // A server locks rows, not the database: the write holds both counters, as a recording does.
    if (database.isServer()) {
        database.connection().select(QStringLiteral("SELECT ID1 FROM NamenID FOR UPDATE"));
        database.connection().select(QStringLiteral("SELECT ID2 FROM DatId FOR UPDATE"));
    }
    std::printf("held\n");
    std::fflush(stdout);
    if (milliseconds < 0)
        for (;;)
            QThread::sleep(60);
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    database.connection().rollback();
    return 0;
}

int read(const QString& folder, int milliseconds) {
    ResultsDatabase database;
    database.openResultsDatabase(folder);
    DatabaseConnection& connection = database.connection();
    connection.execute(QStringLiteral("BEGIN"));
    connection.select(QStringLiteral("SELECT COUNT(*) FROM Dat"));
    std::printf("held\n");
    std::fflush(stdout);
    if (milliseconds < 0)
        for (;;)
            QThread::sleep(60);
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    connection.execute(QStringLiteral("COMMIT"));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() >= 6 && args.at(1) == QLatin1String("record"))
            return record(args.at(2), args.at(3).toInt(), std::max(1, args.at(4).toInt()), args.mid(5));
        if (args.size() == 5 && args.at(1) == QLatin1String("start"))
            return start(args.at(2), args.at(3).toInt(), args.at(4));
        if (args.size() == 4 && args.at(1) == QLatin1String("hold"))
            return hold(args.at(2), args.at(3).toInt());
        if (args.size() == 3 && args.at(1) == QLatin1String("view"))
            return view(args.at(2));
        if (args.size() == 3 && args.at(1) == QLatin1String("die"))
            return die(args.at(2));
        if (args.size() == 4 && args.at(1) == QLatin1String("read"))
            return read(args.at(2), args.at(3).toInt());
    } catch (const EngineError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.describe()));
        return 4;
    }
    std::fprintf(stderr,
                 "usage: results_record_worker record <folder> <count> <keys> <name>... | start <folder> <count> "
                 "<name> | view <folder> | die <folder> | hold <folder> <ms> | read <folder> <ms>\n");
    return 1;
}
