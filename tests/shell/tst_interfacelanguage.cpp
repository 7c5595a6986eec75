#include "FakeClock.h"
#include "FakeHelpSystem.h"
#include "FakeRandomSource.h"
#include "FakeSoundSystem.h"
#include "FakeUserDialogs.h"
#include "TestFolder.h"
#include "shell/ui/Hints.h"
#include "shell/ui/InterfaceLanguage.h"
#include "shell/ui/StartUp.h"
#include "shell/ui/TMainForm.h"
#include "shell/ui/TReadmeForm.h"
#include "shell/ui/WholeNumberSpinEdit.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {
const QString FrenchFile = QStringLiteral("Francais.lgqt");

// One run of the program, from its start to its close, in a program folder of a test's own.
struct Run {
    TestFolder& folder;
    FakeSoundSystem sound;
    FakeUserDialogs dialogs;
    FakeHelpSystem help;
    FakeRandomSource random;
    FakeClock clock;
    std::unique_ptr<StartUp> startUp;

    explicit Run(TestFolder& programFolder)
        : folder(programFolder) {
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        startUp = std::make_unique<StartUp>(MainFormServices{sound, dialogs, help, random, clock, folder.path()});
        startUp->start();
    }
    TMainForm& form() { return *startUp->mainForm(); }
    QString caption(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name))->text(); }
    QString hint(const char* name) { return Hints::get(form().findChild<QObject*>(QString::fromLatin1(name))); }
    QStringList errors() const {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts.append(shown.text);
        return texts;
    }
    // Every caption and hint of the main window's menus and tool row.
    QStringList allTexts() {
        QStringList texts;
        for (QAction* action : form().findChildren<QAction*>())
            texts.append(action->objectName() + QLatin1Char('=') + action->text() + QLatin1Char('|') +
                         Hints::get(action));
        for (QWidget* widget : form().findChildren<QWidget*>())
            texts.append(widget->objectName() + QLatin1Char('=') + Hints::get(widget));
        texts.sort();
        return texts;
    }
};

void writeSettings(const TestFolder& folder, const QStringList& lines) {
    QFile file(folder.file(QStringLiteral("Quentara.ini")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write settings");
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
}

QStringList readSettings(const TestFolder& folder) {
    QFile file(folder.file(QStringLiteral("Quentara.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

QString frenchSource() {
    return qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/languages/") + FrenchFile;
}

void copyFrench(const QString& toFolder) {
    QFile::remove(toFolder + FrenchFile);
    if (!QFile::copy(frenchSource(), toFolder + FrenchFile))
        qFatal("cannot copy the French file");
}
} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void firstStartIsEnglishAndWritesEveryLine();
    void germanFromTheFirstMoment();
    void otherCaseIsNotGerman();
    void drillButtonHintFollowsExerciseType_data();
    void drillButtonHintFollowsExerciseType();
    void switchingBackRestoresEveryText();
    void frenchFileFromTheCurrentFolderSurvivesARestart();
    void frenchFileFromAnotherFolderIsMissingAtTheNextStart();
    void rejectedFileHidesOtherButKeepsTheTexts();
    void otherRestoresTheFileWithoutReadingItAgain();

private:
    QString m_startFolder = QDir::currentPath();
};

void TestInterfaceLanguage::firstStartIsEnglishAndWritesEveryLine() {
    TestFolder folder;
    {
        Run run(folder);
        QCOMPARE(run.form().menu().Choice1->title(), QStringLiteral("Choice"));
        QCOMPARE(run.form().menu().Options1->title(), QStringLiteral("Options"));
        QCOMPARE(run.form().menu().Windows1->title(), QStringLiteral("Windows"));
        QCOMPARE(run.form().menu().Help1->title(), QStringLiteral("Help"));
        QCOMPARE(run.caption("Soundon1"), QStringLiteral("Sound on"));
        QCOMPARE(run.form().toolRow().RxSpinEdit1->toolTip(), QStringLiteral("Range of numbers"));
        QCOMPARE(run.hint("ToolButton13"), QStringLiteral("New: ADD"));
        QCOMPARE(run.hint("ToolButton7"), QString::fromUtf8("Enter name|Enter name to mark forms with player´s names"));
        QVERIFY(run.form().menu().English1->isChecked());
        QCOMPARE(run.form().helpFile(), folder.file(QStringLiteral("QuentaraEn.hlp")));
        QVERIFY(run.errors().isEmpty());
        QVERIFY(run.form().close());
    }
    const QStringList expected{"English",        "100", "12", "10", "1", "sound on", "stress off",  "enter name off",
                               "No TimeLimit",   "1",   "",   "",   "",  "",         folder.path(), "Sound available",
                               "Enable results", ""};
    QCOMPARE(readSettings(folder), expected);
}

void TestInterfaceLanguage::germanFromTheFirstMoment() {
    TestFolder folder;
    writeSettings(folder, {"Deutsch"});
    Run run(folder);
    QCOMPARE(run.form().menu().Choice1->title(), QStringLiteral("Auswahl"));
    QCOMPARE(run.form().menu().Help1->title(), QStringLiteral("Hilfe"));
    const QStringList fractionItems{run.caption("Addieren1"), run.caption("Subtrahieren1"),
                                    run.caption("Multiplizieren1"), run.caption("Dividieren1"),
                                    run.caption("Gemischt1")};
    QCOMPARE(fractionItems, (QStringList{"Addieren", "Subtrahieren", "Multiplizieren", "Dividieren", "Gemischt"}));
    QCOMPARE(run.form().menu().Fractions1->title(), QStringLiteral("Bruchrechnen"));
    QCOMPARE(run.caption("Timelimit1"), QStringLiteral("Zeitlimite"));
    QCOMPARE(run.caption("Close1"), QStringLiteral("Schliessen"));
    QCOMPARE(run.form().texts().txtCorrect(), QStringLiteral("RICHTIG"));
    QVERIFY(run.form().menu().Deutsch1->isChecked());
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("Deutsch"));
    QCOMPARE(run.form().wavePlayer(TMainForm::PraiseSound).fileName(), folder.file(QStringLiteral("gut.wav")));
    QCOMPARE(run.form().wavePlayer(TMainForm::ReduceSound).fileName(), folder.file(QStringLiteral("kuerzen.wav")));
    // The menu bar shows no accelerator letters after a text set.
    for (QMenu* menu : {run.form().menu().Choice1, run.form().menu().Options1, run.form().menu().Windows1})
        QVERIFY2(!menu->title().contains(QLatin1Char('&')), qPrintable(menu->title()));
    for (const char* item : {"Add1", "Mixed1", "Timelimit1", "Sidebyside1", "Closeall1", "Close1"})
        QVERIFY2(!run.caption(item).contains(QLatin1Char('&')), item);
}

void TestInterfaceLanguage::otherCaseIsNotGerman() {
    TestFolder folder;
    writeSettings(folder, {"deutsch"});
    Run run(folder);
    QCOMPARE(run.errors(), QStringList{QStringLiteral("Could not find the file:\r\ndeutsch")});
    QCOMPARE(run.sound.beeps, QList<BeepKind>{BeepKind::Error});
    QCOMPARE(run.form().menu().Choice1->title(), QStringLiteral("Choice"));
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("English"));
}

void TestInterfaceLanguage::drillButtonHintFollowsExerciseType_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("hint");

    QTest::newRow("German 8") << "Deutsch"
                              << "8"
                              << "Neu: Bruchrechnen, MULTIPLIZIEREN";
    QTest::newRow("English 6") << "English"
                               << "6"
                               << "New: Fractions, ADD";
    QTest::newRow("English 5") << "English"
                               << "5"
                               << "New: MIXED";
    QTest::newRow("English 0 keeps no hint") << "English"
                                             << "0"
                                             << "";
}

void TestInterfaceLanguage::drillButtonHintFollowsExerciseType() {
    QFETCH(QString, language);
    QFETCH(QString, type);
    QFETCH(QString, hint);
    TestFolder folder;
    writeSettings(folder, {language, "", "", "", "1", "", "", "", "", type});
    Run run(folder);
    QCOMPARE(run.hint("ToolButton13"), hint);
}

void TestInterfaceLanguage::switchingBackRestoresEveryText() {
    TestFolder folder;
    Run run(folder);
    const QStringList english = run.allTexts();
    run.form().menu().Deutsch1->trigger();
    QVERIFY(run.allTexts() != english);
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("Deutsch"));
    run.form().menu().English1->trigger();
    QCOMPARE(run.allTexts(), english);
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("English"));
    QCOMPARE(run.form().wavePlayer(TMainForm::PraiseSound).fileName(), folder.file(QStringLiteral("great.wav")));
}

void TestInterfaceLanguage::frenchFileFromTheCurrentFolderSurvivesARestart() {
    TestFolder folder;
    copyFrench(folder.path());
    QDir::setCurrent(folder.path());
    {
        Run run(folder);
        run.dialogs.fileAnswers = {folder.file(FrenchFile)};
        run.form().menu().Language1->trigger();
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join(';')));
        QVERIFY(run.form().menu().other1->isVisible());
        QVERIFY(run.form().menu().other1->isChecked());
        QCOMPARE(run.form().menu().other1->text(), QString::fromUtf8("Français"));
        QCOMPARE(run.form().menu().Choice1->title(), QStringLiteral("Choix"));
        QCOMPARE(run.caption("Addieren1"), QStringLiteral("Addition"));
        QCOMPARE(run.caption("Timelimit1"), run.form().texts().txtTimeLimit());
        QCOMPARE(run.form().settingsLines().line(0), FrenchFile);
        QVERIFY(run.form().close());
    }
    Run again(folder);
    QVERIFY(again.errors().isEmpty());
    QCOMPARE(again.form().menu().Choice1->title(), QStringLiteral("Choix"));
    QVERIFY(again.form().menu().other1->isChecked());
    QDir::setCurrent(m_startFolder);
}

void TestInterfaceLanguage::frenchFileFromAnotherFolderIsMissingAtTheNextStart() {
    TestFolder folder;
    TestFolder elsewhere;
    copyFrench(elsewhere.path());
    {
        Run run(folder);
        run.dialogs.fileAnswers = {elsewhere.file(FrenchFile)};
        run.form().menu().Language1->trigger();
        QCOMPARE(run.form().menu().Choice1->title(), QStringLiteral("Choix"));
        QVERIFY(run.form().close());
    }
    QCOMPARE(readSettings(folder).at(0), FrenchFile);
    Run again(folder);
    QCOMPARE(again.errors(), QStringList{QStringLiteral("Could not find the file:\r\n") + FrenchFile});
    QCOMPARE(again.form().menu().Choice1->title(), QStringLiteral("Choice"));
    QCOMPARE(again.form().settingsLines().line(0), QStringLiteral("English"));
}

void TestInterfaceLanguage::rejectedFileHidesOtherButKeepsTheTexts() {
    TestFolder folder;
    copyFrench(folder.path());
    QFile bad(folder.file(QStringLiteral("Bad.lgqt")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("** Language file Version 1.1 for Quentara **\r\n");
    bad.close();
    Run run(folder);
    run.dialogs.fileAnswers = {folder.file(FrenchFile), folder.file(QStringLiteral("Bad.lgqt"))};
    run.form().menu().Language1->trigger();
    run.form().menu().Language1->trigger();
    QCOMPARE(run.errors(), QStringList{run.form().texts().txtBadLanguageFile()});
    QVERIFY(!run.form().menu().other1->isVisible());
    QVERIFY(!run.form().menu().English1->isChecked());
    QVERIFY(!run.form().menu().Deutsch1->isChecked());
    QCOMPARE(run.form().menu().Choice1->title(), QStringLiteral("Choix"));
    QCOMPARE(run.form().settingsLines().line(0), FrenchFile);
}

void TestInterfaceLanguage::otherRestoresTheFileWithoutReadingItAgain() {
    TestFolder folder;
    copyFrench(folder.path());
    Run run(folder);
    run.dialogs.fileAnswers = {folder.file(FrenchFile)};
    run.form().menu().Language1->trigger();
    const QStringList french = run.allTexts();
    run.form().menu().Deutsch1->trigger();
    QVERIFY(QFile::remove(folder.file(FrenchFile)));
    run.form().menu().other1->trigger();
    QCOMPARE(run.allTexts(), french);
    QCOMPARE(run.form().settingsLines().line(0), FrenchFile);
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
