#pragma once

#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "TestFolder.h"
#include "TestServer.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/ServerProbe.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>

Q_DECLARE_METATYPE(Engine)

// The cases that run on both engines, the SQLite files of a folder and a results server, name them so.
inline constexpr std::pair<const char*, Engine> BothEngines[] = {{"sqlite", Engine::SQLite},
                                                                 {"postgresql", Engine::PostgreSQL}};

// A new bed on the engine in a test function; a server case outside CTest (which starts the test
// server) is skipped, saying so.
#define ENGINE_BED(bed, engine)                                                                                        \
    if ((engine) == Engine::PostgreSQL && TestServer::socketFolder().isEmpty())                                        \
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");                                \
    ResultsTestBed bed(engine);                                                                                        \
    if (bed.server)                                                                                                    \
        QVERIFY2(bed.server->error().isEmpty(), qPrintable(bed.server->error()));

// The results database of a fresh test folder with the recording side wired to fakes: messages
// are recorded by FakeUserDialogs, time comes from FakeClock. The folder lies below the test's own
// folder, or below `baseFolder` when one is given. With Engine::PostgreSQL the database is a new
// database on the test server instead, its schema made as the network settings make it.
struct ResultsTestBed {
    explicit ResultsTestBed(const QString& baseFolder = QString()) {
        if (!baseFolder.isEmpty())
            scratch = std::make_unique<QTemporaryDir>(baseFolder + QStringLiteral("/quentara-XXXXXX"));
        texts.setText(Slot::txtDatabaseBusyRetry, QStringLiteral("Database is busy! Try again?"));
        random.sequence = {3};
        QDir().mkpath(databaseFolder() + QStringLiteral("/NetDir"));
    }
    explicit ResultsTestBed(Engine engine)
        : ResultsTestBed() {
        if (engine != Engine::PostgreSQL)
            return;
        server = std::make_unique<TestServerDatabase>();
        if (server->error().isEmpty())
            ServerProbe::createSchema(server->address());
    }

    // <test folder>/ScoreQen, without a trailing "/", as OpenResultsDatabase is given it.
    QString databaseFolder() const { return root() + QStringLiteral("ScoreQen"); }
    // The test folder, with a trailing "/".
    QString root() const { return scratch ? scratch->path() + QLatin1Char('/') : folder.path(); }
    QString file(const QString& name) const { return databaseFolder() + QLatin1Char('/') + name; }
    // The folder, or the server address, that the database is opened at.
    QString location() const { return server ? server->address() : databaseFolder(); }
    void open() {
        if (server)
            database.openServer(server->address());
        else
            database.openResultsDatabase(databaseFolder());
    }

    int scalar(const QString& sql) { return database.connection().select(sql).value(0).value(0).toInt(); }
    // Every row of a query, its fields joined by blanks; null fields read "null".
    QStringList rows(const QString& sql) {
        QStringList lines;
        for (const QVariantList& row : database.connection().select(sql)) {
            QStringList fields;
            for (const QVariant& value : row)
                fields.append(value.isNull() ? QStringLiteral("null") : value.toString());
            lines.append(fields.join(QLatin1Char(' ')));
        }
        return lines;
    }

    TestFolder folder;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<TestServerDatabase> server;
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages{sound, dialogs};
    FakeRandomSource random;
    FakeClock clock;
    TextSlots texts;
    ResultsDatabase database;
    StoreMessages reports{messages, texts};
    RecordNumbers numbers{database, reports, random};
    ResultRecorder recorder{database, numbers, clock};
};
