/*
 * Opens a whole number drill window once per table row, in English or German, and compares what it
 * tells a reader with the row's texts. The translator goes in before the window is built. Then the
 * title is checked, a round is started, the spoken task is compared with the two operand boxes,
 * and a wrong key brings the status message. Fakes for the host and the round control let the test
 * fix sound, players and random numbers.
 */
#include "FakeExerciseHost.h"
#include "FakeRoundControl.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "shell/ui/ProgramTranslator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What a drill window says to a reader follows the interface language: the task in words, the
// announcements and the player in the title.
class TestDrillSpeech : public QObject {
    Q_OBJECT

private slots:
    // QTest calls the slot with the suffix _data first, then runs the slot of the same name once
    // for each row it added.
    void speaksTheInterfaceLanguage_data();
    void speaksTheInterfaceLanguage();
};

void TestDrillSpeech::speaksTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("titleEnd");
    QTest::addColumn<QString>("wrong");

    QTest::newRow("English times") << false << ExerciseType::Multiply << "times"
                                   << "  --  Player 2"
                                   << "Wrong, try again";
    QTest::newRow("English divided by") << false << ExerciseType::Divide << "divided by"
                                        << "  --  Player 2"
                                        << "Wrong, try again";
    QTest::newRow("German plus") << true << ExerciseType::Add << "plus"
                                 << "  --  Spieler 2"
                                 << "Falsch, versuche es noch einmal";
    QTest::newRow("German minus") << true << ExerciseType::Subtract << "minus"
                                  << "  --  Spieler 2"
                                  << "Falsch, versuche es noch einmal";
    QTest::newRow("German mal") << true << ExerciseType::Multiply << "mal"
                                << "  --  Spieler 2"
                                << "Falsch, versuche es noch einmal";
    QTest::newRow("German geteilt durch") << true << ExerciseType::Divide << "geteilt durch"
                                          << "  --  Spieler 2"
                                          << "Falsch, versuche es noch einmal";
}

void TestDrillSpeech::speaksTheInterfaceLanguage() {
    QFETCH(bool, german);
    QFETCH(ExerciseType, type);
    QFETCH(QString, word);
    QFETCH(QString, titleEnd);
    QFETCH(QString, wrong);

    ProgramTranslator translator;
    // The title is checked right after construction, so the language must be set before the window
    // exists.
    if (german)
        QCoreApplication::installTranslator(&translator);
    FakeExerciseHost host;
    host.switches.soundOn = false;
    host.sessionSettings.playerCount = 2;
    // Number 2 is the player the title has to end with, as "Player 2" or "Spieler 2".
    host.sessionSettings.newPlayerNo = 2;
    host.randomSource.sequence = {5, 7, 3, 9};
    FakeRoundControl round;
    WholeNumberDrillWindow form(host, round, type);

    QVERIFY2(form.windowTitle().endsWith(titleEnd), qPrintable(form.windowTitle()));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("newButton")), Qt::LeftButton);
    auto* answer = form.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    // The operands are read from the boxes, so the check holds whatever numbers the sequence leads
    // to. Only the word between them comes from the table row.
    const QString task = QStringLiteral("%1 %2 %3")
                             .arg(form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), word,
                                  form.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text());
    QCOMPARE(answer->accessibleDescription(), task);
    // No Enter follows: the single letter has to bring the message by itself.
    QTest::keyClicks(answer, QStringLiteral("x"));
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("StatusLabel"))->property("text").toString(), wrong);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestDrillSpeech)
#include "tst_drillspeech.moc"
