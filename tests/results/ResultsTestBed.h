#pragma once

#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "TestFolder.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "results/DatabaseConnection.h"
#include "results/RecordNumbers.h"
#include "results/ResultRecorder.h"
#include "results/ResultsDatabase.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The results database of a fresh test folder with the recording side wired to fakes: messages
// are recorded by FakeUserDialogs, time comes from FakeClock. The folder lies below the test's own
// folder, or below `baseFolder` when one is given.
struct ResultsTestBed {
    explicit ResultsTestBed(const QString& baseFolder = QString()) {
        if (!baseFolder.isEmpty())
            scratch = std::make_unique<QTemporaryDir>(baseFolder + QStringLiteral("/quentara-XXXXXX"));
        texts.setText(Slot::txtDatabaseBusyRetry, QStringLiteral("Database is busy! Try again?"));
        random.sequence = {3};
        QDir().mkpath(databaseFolder() + QStringLiteral("/NetDir"));
    }

    // <test folder>/ScoreQen, without a trailing "/", as OpenResultsDatabase is given it.
    QString databaseFolder() const { return root() + QStringLiteral("ScoreQen"); }
    // The test folder, with a trailing "/".
    QString root() const { return scratch ? scratch->path() + QLatin1Char('/') : folder.path(); }
    QString file(const QString& name) const { return databaseFolder() + QLatin1Char('/') + name; }
    void open() { database.openResultsDatabase(databaseFolder()); }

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
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages{sound, dialogs};
    FakeRandomSource random;
    FakeClock clock;
    TextSlots texts;
    ResultsDatabase database;
    RecordNumbers numbers{database, messages, random, texts};
    ResultRecorder recorder{database, numbers, clock};
};
