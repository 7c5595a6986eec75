/*
 * Checks that messages built outside the text slots appear in German once a ProgramTranslator is
 * installed in the application. One test provokes a real error from a closed results database and
 * compares its whole description in both languages. The other looks up single texts by context and
 * English source, as a window would. The installed translator is state of the whole application,
 * so each test takes its own out again before the next row runs.
 */
#include "FakeClock.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"
#include "shell/ui/ProgramTranslator.h"

#include <QCoreApplication>
#include <QTest>

// The results database's own messages, which no text slot holds, read German in a German interface.
class TestProgramTranslator : public QObject {
    Q_OBJECT

private slots:
    void resultNotStoredIsToldInTheInterfaceLanguage_data();
    void resultNotStoredIsToldInTheInterfaceLanguage();
    void longWorkAndDeletionSpeakGerman_data();
    void longWorkAndDeletionSpeakGerman();
};

void TestProgramTranslator::resultNotStoredIsToldInTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");
    // The comparison is exact, down to the blank after the last full stop, which belongs to the
    // message.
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
    // English needs no translator, because the source texts are the English ones and Qt returns
    // them when nothing translates them.
    if (german)
        QCoreApplication::installTranslator(&translator);
    // The objects are declared in the order in which they are handed on: messages takes the fakes,
    // reports takes messages, recorder takes the database and numbers. Destruction runs in
    // reverse, so none of them outlives what it was given.
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    Messages messages(sound, dialogs);
    FakeRandomSource random;
    FakeClock clock;
    TextSlots texts;
    ResultsDatabase database;
    // Opening fails on purpose and the error is swallowed. The path must still be remembered by
    // the database, since the message expected later quotes it.
    try {
        database.openResultsDatabase(QStringLiteral("/nowhere/ScoreQen"));
    } catch (const EngineError&) {
        // the folder is missing: the database stays closed
    }
    StoreMessages reports(messages, texts);
    RecordNumbers numbers(database, reports, random);
    ResultRecorder recorder(database, numbers, clock);
    try {
        // Recording has to throw. If it returns, QFAIL ends the test with a failure instead of
        // letting it pass without any comparison.
        recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 90);
        QFAIL("a closed database took a result");
    } catch (const EngineError& error) {
        // The translator is still installed here, so it does not matter to this test whether the
        // text is translated when the error is thrown or when it is described.
        QCOMPARE(error.describe(), expected);
    }
    // In the English row the translator was never installed, and removing it then does nothing.
    // After an early return from QFAIL or QCOMPARE this line is skipped, and the destructor of
    // QTranslator takes it out.
    QCoreApplication::removeTranslator(&translator);
}

// The texts of printing, exporting, deleting, maintenance and missing modules, looked up as the windows ask for them
// (their class as the context): each has its German.
void TestProgramTranslator::longWorkAndDeletionSpeakGerman_data() {
    // The context is part of the key: the same English text under another class name is a
    // different entry and would come back untranslated.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // The place markers %1 and %2 are compared as they stand, with nothing filled in, so a
    // translation that loses or renumbers one fails.
    QTest::newRow("page") << "TablePrintout"
                          << "Page %1 of %2"
                          << "Seite %1 von %2";
    QTest::newRow("ranking written") << "ResultsTableWindow"
                                     << "The ranking was written to:\n%1"
                                     << "Die Rangliste wurde geschrieben nach:\n%1";
    QTest::newRow("export written") << "TrainingRecordWindow"
                                    << "Written:\n%1"
                                    << "Geschrieben:\n%1";
    // Line breaks belong to the key too. The English text here must equal the source in the window
    // character by character, or the lookup misses.
    QTest::newRow("pair deleted")
        << "TrainingRecordWindow"
        << "Player: %1\nExercise: %2\nResults deleted with it: %3\n\nThis cannot be undone."
        << QString::fromUtf8(
               "Spieler: %1\nÜbung: %2\nDamit gelöschte Ergebnisse: %3\n\nDies kann nicht rückgängig gemacht werden.");
    QTest::newRow("maintenance step") << "ResultsCommands"
                                      << "Checking every file of the database"
                                      << QString::fromUtf8("Alle Dateien der Datenbank werden geprüft");
    QTest::newRow("no printing") << "WindowPrinter"
                                 << "Printing is not available: the program's printing module could not be "
                                    "loaded.\n\n%1"
                                 << QString::fromUtf8("Drucken ist nicht möglich: Das Druckmodul des Programms "
                                                      "konnte nicht geladen werden.\n\n%1");
    QTest::newRow("no chart") << "ProgressChartWindow"
                              << "The chart can't be shown: the program's chart module could not be loaded. The "
                                 "results are shown as a table below."
                              << QString::fromUtf8("Das Diagramm kann nicht gezeigt werden: Das Diagrammmodul des "
                                                   "Programms konnte nicht geladen werden. Die Ergebnisse stehen "
                                                   "unten als Tabelle.");
    // The chart window's older texts stay German beside the new ones.
    QTest::newRow("chart as table") << "ProgressChartWindow"
                                    << "Show as &table"
                                    << "Als &Tabelle zeigen";
}

// A text without a translation comes back in English, so a gap shows up as a mismatch with the
// German column.
void TestProgramTranslator::longWorkAndDeletionSpeakGerman() {
    QFETCH(QString, context);
    QFETCH(QString, english);
    QFETCH(QString, german);
    ProgramTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // QCoreApplication::translate reads the source text as UTF-8, hence toUtf8. Both byte arrays
    // are temporaries that live until the call has returned, so their pointers stay valid for it.
    const QString translated =
        QCoreApplication::translate(context.toLatin1().constData(), english.toUtf8().constData());
    // Taken out before the comparison, because QCOMPARE leaves the function when the texts differ.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, german);
}

QTEST_GUILESS_MAIN(TestProgramTranslator)
#include "tst_programtranslator.moc"
