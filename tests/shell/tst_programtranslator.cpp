#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "results/RecordNumbers.h"
#include "results/ResultRecorder.h"
#include "results/ResultsDatabase.h"
#include "shell/ui/ProgramTranslator.h"

#include <QCoreApplication>
#include <QTest>

// The results database's own messages, which no text slot holds, read German in a German interface.
class TestProgramTranslator : public QObject {
    Q_OBJECT

private slots:
    void resultNotStoredIsToldInTheInterfaceLanguage_data();
    void resultNotStoredIsToldInTheInterfaceLanguage();
};

void TestProgramTranslator::resultNotStoredIsToldInTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << false
                             << "This result was not stored: the results database in \"/nowhere/ScoreQen\" is "
                                "not open. (20002). ";
    QTest::newRow("German") << true
                            << QString::fromUtf8("Dieses Ergebnis wurde nicht gespeichert: Die Ergebnisdatenbank "
                                                 "in \"/nowhere/ScoreQen\" ist nicht geöffnet. (20002). ");
}

void TestProgramTranslator::resultNotStoredIsToldInTheInterfaceLanguage() {
    QFETCH(bool, german);
    QFETCH(QString, expected);
    ProgramTranslator translator;
    if (german)
        QCoreApplication::installTranslator(&translator);
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages(sound, dialogs);
    FakeRandomSource random;
    FakeClock clock;
    TextSlots texts;
    ResultsDatabase database;
    try {
        database.openResultsDatabase(QStringLiteral("/nowhere/ScoreQen"));
    } catch (const EngineError&) {
        // the folder is missing: the database stays closed
    }
    RecordNumbers numbers(database, messages, random, texts);
    ResultRecorder recorder(database, numbers, clock);
    try {
        recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
        QFAIL("a closed database took a result");
    } catch (const EngineError& error) {
        QCOMPARE(error.describe(), expected);
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestProgramTranslator)
#include "tst_programtranslator.moc"
