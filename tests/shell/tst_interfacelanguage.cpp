#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "SettingsFile.h"
#include "TestFolder.h"
#include "platform/EngineError.h"
#include "platform/WaveFormat.h"
#include "platform/ui/Hints.h"
#include "platform/ui/QtUserDialogs.h"
#include "results/ResultRecorder.h"
#include "results/store/ResultsDatabase.h"
#include "shell/ui/InterfaceLanguage.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReadmeWindow.h"
#include "shell/ui/StartUp.h"
#include "shell/ui/WholeNumberSpinEdit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace MainWindowControls;

namespace {
// Has no folder in it: tests put their own folder in front, and the settings are expected to hold
// just this name.
const QString FrenchFile = QStringLiteral("Francais.lgqt");

// One run of the program, from its start to its close, in a program folder of a test's own.
struct Run : FakePlatform {
    TestFolder& folder;
    std::unique_ptr<StartUp> startUp;

    explicit Run(TestFolder& programFolder)
        : folder(programFolder) {
        // mkpath also succeeds when the folder is already there, so a second Run can start in the
        // same program folder.
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        startUp = std::make_unique<StartUp>(services(folder.path()));
        startUp->start();
    }
    // Valid only after start() in the constructor, which is why tests reach the window through a
    // finished Run.
    MainWindow& form() { return *startUp->mainForm(); }
    // The name is the object name of an action and must exist, as the result of findChild is used
    // unchecked. hint() looks among all objects instead, so it serves buttons as well as actions.
    QString caption(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name))->text(); }
    QString hint(const char* name) { return Hints::get(form().findChild<QObject*>(QString::fromLatin1(name))); }
    // Collects every message the faked dialogs have noted, whatever its kind, in the order shown.
    // The list grows over the whole run, so a test that expects one particular message late in a
    // run looks at the last entry.
    QStringList errors() const {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts.append(shown.text);
        return texts;
    }
    // Every caption and hint of the main window's menus and tool row.
    QStringList allTexts() {
        // Each entry starts with the object name, so a text that lands on the wrong control makes
        // a difference too. Sorting makes two lists comparable without relying on the order in
        // which findChildren delivers.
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

// Replaces the whole settings file. Lines are separated by CR LF with none after the last, so a
// list with a single entry gives a file with just that text. It must run before the Run is built,
// because the settings are read at the start.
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
    // The file ends each line with CR LF, so splitting leaves one empty piece at the end:
    // "A\r\nB\r\n" gives A, B and an empty string. removeLast takes that piece away; a truly empty
    // last line before it is kept.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Needs the environment variable QUENTARA_SOURCE_DIR to name the source folder. Without it the
// path starts at /assets, and copyFrench stops the test program if nothing is found there.
QString frenchSource() {
    return qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/languages/") + FrenchFile;
}

// toFolder must end with a slash, since the file name is appended directly.
void copyFrench(const QString& toFolder) {
    // QFile::copy does not overwrite, so an earlier copy has to go first.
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
    void windowsSettingsComeBackByteForByte();
    void trainingRecordSharesTheNetworkDialogsLocalCaption_data();
    void trainingRecordSharesTheNetworkDialogsLocalCaption();
    void trainingRecordNamesItsPlayerCommands_data();
    void trainingRecordNamesItsPlayerCommands();
    void accessibleNamesSayWhatEachControlIs_data();
    void accessibleNamesSayWhatEachControlIs();
    void qtTextsFollowTheInterfaceLanguage_data();
    void qtTextsFollowTheInterfaceLanguage();
    void programMessagesFollowTheInterfaceLanguage_data();
    void programMessagesFollowTheInterfaceLanguage();

private:
    // Taken when the test object is built, before a test changes the current folder, so that those
    // tests can put it back.
    QString m_startFolder = QDir::currentPath();
};

void TestInterfaceLanguage::firstStartIsEnglishAndWritesEveryLine() {
    TestFolder folder;
    {
        // The inner block ends the run, so the settings are read only after the program was closed
        // and destroyed.
        Run run(folder);
        QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Choice"));
        QCOMPARE(menuOf(run.form()).optionsMenu->title(), QStringLiteral("Options"));
        QCOMPARE(menuOf(run.form()).windowsMenu->title(), QStringLiteral("Windows"));
        QCOMPARE(menuOf(run.form()).helpMenu->title(), QStringLiteral("Help"));
        QCOMPARE(run.caption("Soundon1"), QStringLiteral("Sound on"));
        QCOMPARE(toolRowOf(run.form()).rangeSpin->toolTip(), QStringLiteral("Range of numbers"));
        QCOMPARE(run.hint("ToolButton13"), QStringLiteral("New: ADD"));
        // The bar separates the short hint from the long one. The test compares the raw text with
        // both parts.
        QCOMPARE(run.hint("ToolButton7"), QString::fromUtf8("Enter name|Enter name to mark forms with player´s names"));
        QVERIFY(menuOf(run.form()).englishItem->isChecked());
        QCOMPARE(run.form().helpFile(), folder.file(QStringLiteral("QuentaraEn.hlp")));
        QVERIFY(run.errors().isEmpty());
        QVERIFY(run.form().close());
    }
    const QStringList expected{"English",        "100", "12", "10", "1", "sound on", "stress off", "enter name off",
                               "No TimeLimit",   "1",   "",   "",   "",  "",         "",           "Sound available",
                               "Enable results", ""};
    QCOMPARE(readSettings(folder), expected);
}

void TestInterfaceLanguage::germanFromTheFirstMoment() {
    TestFolder folder;
    // The language stands in the file before the program starts, so the German texts come from the
    // start itself and not from a switch in the menu.
    writeSettings(folder, SettingsFile().language(QStringLiteral("Deutsch")).lines());
    Run run(folder);
    QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Auswahl"));
    QCOMPARE(menuOf(run.form()).helpMenu->title(), QStringLiteral("Hilfe"));
    const QStringList fractionItems{run.caption("Addieren1"), run.caption("Subtrahieren1"),
                                    run.caption("Multiplizieren1"), run.caption("Dividieren1"),
                                    run.caption("Gemischt1")};
    QCOMPARE(fractionItems, (QStringList{"Addieren", "Subtrahieren", "Multiplizieren", "Dividieren", "Gemischt"}));
    QCOMPARE(menuOf(run.form()).fractionsMenu->title(), QStringLiteral("Bruchrechnen"));
    QCOMPARE(run.caption("Timelimit1"), QStringLiteral("Zeitlimite"));
    QCOMPARE(run.caption("Close1"), QStringLiteral("Schliessen"));
    QCOMPARE(run.form().texts().txtCorrect(), QStringLiteral("RICHTIG"));
    QVERIFY(menuOf(run.form()).germanItem->isChecked());
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("Deutsch"));
    // The list of players counts from 0, one below the value of the Wave, hence the minus 1. The
    // file name shows that spoken sounds change with the language too.
    QCOMPARE(run.sound.players.at(static_cast<int>(Wave::Praise) - 1)->fileName(),
             folder.file(QStringLiteral("gut.wav")));
    QCOMPARE(run.sound.players.at(static_cast<int>(Wave::Reduce) - 1)->fileName(),
             folder.file(QStringLiteral("kuerzen.wav")));
    // The menu bar shows no accelerator letters after a text set.
    for (QMenu* menu : {menuOf(run.form()).choiceMenu, menuOf(run.form()).optionsMenu, menuOf(run.form()).windowsMenu})
        QVERIFY2(!menu->title().contains(QLatin1Char('&')), qPrintable(menu->title()));
    // These captions are checked apart from the menu titles above, as items inside the menus also
    // have to be free of the accelerator mark.
    for (const char* item : {"Add1", "Mixed1", "Timelimit1", "Sidebyside1", "Closeall1", "Close1"})
        QVERIFY2(!run.caption(item).contains(QLatin1Char('&')), item);
}

void TestInterfaceLanguage::otherCaseIsNotGerman() {
    TestFolder folder;
    writeSettings(folder, SettingsFile().language(QStringLiteral("deutsch")).lines());
    Run run(folder);
    // Only the exact word "Deutsch" means German. Any other spelling is taken as the name of a
    // language file, so "deutsch" is looked for, not found and reported with a single error beep.
    QCOMPARE(run.errors(), QStringList{QStringLiteral("Could not find the file:\r\ndeutsch")});
    QCOMPARE(run.sound.beeps, QList<BeepKind>{BeepKind::Error});
    QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Choice"));
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("English"));
}

void TestInterfaceLanguage::drillButtonHintFollowsExerciseType_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("hint");

    // The hint is built from the exercise type in the settings: 5 is the mixed exercise with whole
    // numbers, while 6 and 8 are fractions, adding and multiplying. Type 0 matches no exercise and
    // leaves the hint empty.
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
    // toInt turns the column's text into the number that SettingsFile takes.
    writeSettings(folder, SettingsFile().language(language).exerciseType(type.toInt()).lines());
    Run run(folder);
    QCOMPARE(run.hint("ToolButton13"), hint);
}

void TestInterfaceLanguage::switchingBackRestoresEveryText() {
    TestFolder folder;
    Run run(folder);
    // The texts of the untouched English start are the measure for the way back. A caption or hint
    // that only the German set changes would stay German and show up in the last comparison.
    const QStringList english = run.allTexts();
    menuOf(run.form()).germanItem->trigger();
    // Makes sure that the switch had an effect; otherwise the comparison after switching back
    // would prove nothing.
    QVERIFY(run.allTexts() != english);
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("Deutsch"));
    menuOf(run.form()).englishItem->trigger();
    QCOMPARE(run.allTexts(), english);
    QCOMPARE(run.form().settingsLines().line(0), QStringLiteral("English"));
    QCOMPARE(run.sound.players.at(static_cast<int>(Wave::Praise) - 1)->fileName(),
             folder.file(QStringLiteral("great.wav")));
}

void TestInterfaceLanguage::frenchFileFromTheCurrentFolderSurvivesARestart() {
    TestFolder folder;
    copyFrench(folder.path());
    // The program folder is also the current folder here, so the bare file name in the settings
    // leads to the file at the next start.
    QDir::setCurrent(folder.path());
    {
        Run run(folder);
        // The faked file dialog gives this path as the user's choice, so it must be set before the
        // menu item is triggered.
        run.dialogs.fileAnswers = {folder.file(FrenchFile)};
        menuOf(run.form()).languageFileItem->trigger();
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join(';')));
        QVERIFY(menuOf(run.form()).otherLanguageItem->isVisible());
        QVERIFY(menuOf(run.form()).otherLanguageItem->isChecked());
        // The menu item takes its caption from the language file, with the accent that the file
        // name lacks.
        QCOMPARE(menuOf(run.form()).otherLanguageItem->text(), QString::fromUtf8("Français"));
        QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Choix"));
        QCOMPARE(run.caption("Addieren1"), QStringLiteral("Addition"));
        // Compared with the loaded text instead of a literal, so the check is that the caption
        // comes from the same text slot.
        QCOMPARE(run.caption("Timelimit1"), run.form().texts().txtTimeLimit());
        QCOMPARE(run.form().settingsLines().line(0), FrenchFile);
        QVERIFY(run.form().close());
    }
    Run again(folder);
    QVERIFY(again.errors().isEmpty());
    QCOMPARE(menuOf(again.form()).choiceMenu->title(), QStringLiteral("Choix"));
    QVERIFY(menuOf(again.form()).otherLanguageItem->isChecked());
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(m_startFolder);
}

void TestInterfaceLanguage::frenchFileFromAnotherFolderIsMissingAtTheNextStart() {
    TestFolder folder;
    TestFolder elsewhere;
    copyFrench(elsewhere.path());
    {
        Run run(folder);
        // The file is chosen by its full path, so loading works in this run although it lies
        // outside the program folder.
        run.dialogs.fileAnswers = {elsewhere.file(FrenchFile)};
        menuOf(run.form()).languageFileItem->trigger();
        QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Choix"));
        QVERIFY(run.form().close());
    }
    // Only the name is kept, not the folder it came from. The next start therefore cannot find the
    // file, reports it and falls back to English.
    QCOMPARE(readSettings(folder).at(0), FrenchFile);
    Run again(folder);
    QCOMPARE(again.errors(), QStringList{QStringLiteral("Could not find the file:\r\n") + FrenchFile});
    QCOMPARE(menuOf(again.form()).choiceMenu->title(), QStringLiteral("Choice"));
    QCOMPARE(again.form().settingsLines().line(0), QStringLiteral("English"));
}

void TestInterfaceLanguage::rejectedFileHidesOtherButKeepsTheTexts() {
    TestFolder folder;
    copyFrench(folder.path());
    QFile bad(folder.file(QStringLiteral("Bad.lgqt")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // This file has a heading and nothing after it, which is not enough to be accepted as a
    // language file.
    bad.write("** Language file Version 1.1 for Quentara **\r\n");
    bad.close();
    Run run(folder);
    // The answers are used in order: the first click loads the French file, the second the
    // rejected one.
    run.dialogs.fileAnswers = {folder.file(FrenchFile), folder.file(QStringLiteral("Bad.lgqt"))};
    menuOf(run.form()).languageFileItem->trigger();
    menuOf(run.form()).languageFileItem->trigger();
    // The expected message is read from the texts now in force, which are still the French ones
    // because the rejected file replaced nothing.
    QCOMPARE(run.errors(), QStringList{run.form().texts().txtBadLanguageFile()});
    QVERIFY(!menuOf(run.form()).otherLanguageItem->isVisible());
    QVERIFY(!menuOf(run.form()).englishItem->isChecked());
    QVERIFY(!menuOf(run.form()).germanItem->isChecked());
    QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Choix"));
    QCOMPARE(run.form().settingsLines().line(0), FrenchFile);
}

void TestInterfaceLanguage::otherRestoresTheFileWithoutReadingItAgain() {
    TestFolder folder;
    copyFrench(folder.path());
    Run run(folder);
    run.dialogs.fileAnswers = {folder.file(FrenchFile)};
    menuOf(run.form()).languageFileItem->trigger();
    const QStringList french = run.allTexts();
    menuOf(run.form()).germanItem->trigger();
    // With the file gone, the French texts can come back only from what the program kept in memory
    // when it first loaded them.
    QVERIFY(QFile::remove(folder.file(FrenchFile)));
    menuOf(run.form()).otherLanguageItem->trigger();
    // Compares every caption and hint, so a text that the German set left behind would be noticed.
    QCOMPARE(run.allTexts(), french);
    QCOMPARE(run.form().settingsLines().line(0), FrenchFile);
}

void TestInterfaceLanguage::windowsSettingsComeBackByteForByte() {
    // A settings file from a Windows computer: line 0 names a language file with an accented name,
    // extra lines hold accented text, all in Windows-1252. Nothing changes in a run, so every byte
    // comes back.
    TestFolder folder;
    QVERIFY(QFile::copy(frenchSource(), folder.file(QString::fromUtf8("Français.lgqt"))));
    QDir::setCurrent(folder.path());
    const QByteArray windowsFile = "Fran\xe7"
                                   "ais.lgqt\r\n100\r\n12\r\n10\r\n1\r\nsound on\r\nstress off\r\n"
                                   "enter name off\r\nNo TimeLimit\r\n1\r\n\r\n\r\n\r\n\r\n"
                                   "\r\nSound available\r\nEnable results\r\n\r\n\xe9t\xe9\r\nna\xefve caf\xe9\r\n";
    {
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(windowsFile);
    }
    {
        Run run(folder);
        QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors().join(';')));
        QCOMPARE(menuOf(run.form()).choiceMenu->title(), QStringLiteral("Choix"));
        QCOMPARE(run.form().settingsLines().line(18), QString::fromUtf8("été"));
        QVERIFY(run.form().close());
    }
    QFile file(folder.file(QStringLiteral("Quentara.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares raw bytes instead of calling readSettings, which decodes UTF-8 and would spoil the
    // single-byte accented letters.
    QCOMPARE(file.readAll(), windowsFile);
    QDir::setCurrent(m_startFolder);
}

void TestInterfaceLanguage::trainingRecordSharesTheNetworkDialogsLocalCaption_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << "English"
                             << "&local";
    QTest::newRow("German") << "Deutsch"
                            << "&lokal";
}

void TestInterfaceLanguage::trainingRecordSharesTheNetworkDialogsLocalCaption() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    TestFolder folder;
    // A file with only the language line is enough here; the remaining settings are simply absent.
    writeSettings(folder, {language});
    Run run(folder);
    // Opens the training record, which is then looked up as a direct child of the main window.
    toolRowOf(run.form()).trainingRecordButton->click();
    auto* record = run.form().findChild<QWidget*>(QStringLiteral("ScDataForm"), Qt::FindDirectChildrenOnly);
    QVERIFY(record);
    QCOMPARE(record->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))->text(), caption);
    // The network dialog is found without being opened, so its button must already have the right
    // caption after the start.
    QWidget* network = run.form().findChild<QWidget*>(QStringLiteral("NetDialogForm"), Qt::FindDirectChildrenOnly);
    QCOMPARE(network->findChild<QAbstractButton*>(QStringLiteral("Button1"))->text(), caption);
    QVERIFY(run.form().close());
}

void TestInterfaceLanguage::trainingRecordNamesItsPlayerCommands_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rename"); // caption, accessible name
    QTest::addColumn<QStringList>("merge");
    QTest::newRow("English") << "English" << QStringList{"&Rename…", "Rename the selected player"}
                             << QStringList{"&Merge into…", "Merge the selected player into another player"};
    QTest::newRow("German") << "Deutsch" << QStringList{"&Umbenennen…", "Den gewählten Spieler umbenennen"}
                            << QStringList{"&Zusammenführen mit…",
                                           "Den gewählten Spieler mit einem anderen zusammenführen"};
}

void TestInterfaceLanguage::trainingRecordNamesItsPlayerCommands() {
    QFETCH(QString, language);
    QFETCH(QStringList, rename);
    QFETCH(QStringList, merge);
    TestFolder folder;
    writeSettings(folder, {language});
    Run run(folder);
    toolRowOf(run.form()).trainingRecordButton->click();
    auto* record = run.form().findChild<QWidget*>(QStringLiteral("ScDataForm"), Qt::FindDirectChildrenOnly);
    QVERIFY(record);
    // Both pairs must have the same type to form one list, a C string with a string list. In each
    // list, entry 0 is the caption and entry 1 the accessible name.
    for (const auto& [name, expected] : {std::pair{"RenameButton", rename}, std::pair{"MergeButton", merge}}) {
        auto* button = record->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY(button);
        // Compares caption and accessible name together, so a failure in either one is caught by
        // the same check.
        QCOMPARE(QStringList({button->text(), button->accessibleName()}), expected);
    }
    QVERIFY(run.form().close());
}

void TestInterfaceLanguage::accessibleNamesSayWhatEachControlIs_data() {
    QTest::addColumn<QString>("language");
    // players box, results table button, ranking grid, a drill's answer box and gauge
    QTest::addColumn<QStringList>("names");
    // ..., the network dialog's local button, the training record's first navigator button and the
    // folder field of its extra instance
    QTest::newRow("English") << "English"
                             << QStringList{"Number of players",
                                            "Results table",
                                            "Ranking",
                                            "Answer",
                                            "Percentage of correct tasks",
                                            "Use the program folder",
                                            "First row of the name and exercise table",
                                            "Results folder shown"};
    QTest::newRow("German") << "Deutsch"
                            << QStringList{"Anzahl der Spieler",
                                           "Ergebnistabelle",
                                           "Rangliste",
                                           "Antwort",
                                           "Prozent richtig gelöster Aufgaben",
                                           "Programmordner verwenden",
                                           "Erste Zeile der Namens- und Übungstabelle",
                                           "Angezeigter Ergebnisordner"};
}

void TestInterfaceLanguage::accessibleNamesSayWhatEachControlIs() {
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    TestFolder folder;
    writeSettings(folder, SettingsFile().language(language).lines());
    Run run(folder);
    QCOMPARE(toolRowOf(run.form()).playersBox->accessibleName(), names.at(0));
    QCOMPARE(toolRowOf(run.form()).resultsTableButton->accessibleName(), names.at(1));
    // The results table's grid; the training record has a DBGrid1 of its own. The table is built
    // when it is first opened.
    QString rankingName;
    // The results table is modal, so trigger() returns only after it is closed. The timer is set
    // beforehand and fires inside the table's own event loop, where it reads the name and closes
    // the window. Whatever modal window is up gets closed, and if it is not the results table the
    // name stays empty and the comparison fails.
    QTimer::singleShot(0, [&rankingName] {
        if (QWidget* table = QApplication::activeModalWidget()) {
            if (table->objectName() == QLatin1String("ScoreForm"))
                rankingName = table->findChild<QWidget*>(QStringLiteral("DBGrid1"))->accessibleName();
            table->close();
        }
    });
    menuOf(run.form()).resultsTable->trigger();
    QCOMPARE(rankingName, names.at(2));
    // The hint still describes the control.
    QCOMPARE(toolRowOf(run.form()).playersBox->accessibleDescription(),
             Hints::longPart(Hints::get(toolRowOf(run.form()).playersBox)));
    // Every control of the tool row has a name that is a word, not a figure or nothing.
    const ToolRow row = toolRowOf(run.form());
    for (QWidget* control : std::initializer_list<QWidget*>{
             row.repeatDrill, row.rangeSpin, row.taskCountSpin, row.timeLimitButton, row.secondsSpin, row.playersBox,
             row.stressButton, row.enterNameButton, row.resultsTableButton, row.trainingRecordButton,
             row.resultsFolderButton, row.lockButton, row.noResultsTableButton, row.soundButton, row.helpButton}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // This is the control's own name. For an editable box the name of its label replaces it
        // below, because the box may have no name of its own.
        QString name = accessible->text(QAccessible::Name);
        // An editable box is named by the label that labels it.
        const auto labels = accessible->relations(QAccessible::Label);
        if (!labels.isEmpty())
            name = labels.first().first->text(QAccessible::Name);
        // A name such as "12" fails on its length, and "100" on its first digit. The length is
        // tested first, so at(0) is never reached for an empty name.
        QVERIFY2(name.size() > 2 && !name.at(0).isDigit(), qPrintable(control->objectName() + ": " + name));
    }
    // Opens a drill, which becomes the current subwindow of the main window's area.
    toolRowOf(run.form()).repeatDrill->click();
    QWidget* drill = mdiAreaOf(run.form())->currentSubWindow()->widget();
    QCOMPARE(drill->findChild<QWidget*>(QStringLiteral("Edit3"))->accessibleName(), names.at(3));
    QCOMPARE(drill->findChild<QWidget*>(QStringLiteral("Gauge1"))->accessibleName(), names.at(4));
    QWidget* network = run.form().findChild<QWidget*>(QStringLiteral("NetDialogForm"), Qt::FindDirectChildrenOnly);
    QCOMPARE(network->findChild<QWidget*>(QStringLiteral("Button1"))->accessibleName(), names.at(5));
    // The training record, then its extra instance with the tool bar.
    toolRowOf(run.form()).trainingRecordButton->click();
    auto* record = run.form().findChild<QWidget*>(QStringLiteral("ScDataForm"), Qt::FindDirectChildrenOnly);
    QVERIFY(record && record->isVisible());
    // The button is looked up inside the navigator, not in the whole form, so that a control of
    // the same name elsewhere cannot be picked.
    QCOMPARE(record->findChild<QWidget*>(QStringLiteral("DBNavigator1"))
                 ->findChild<QWidget*>(QStringLiteral("First"))
                 ->accessibleName(),
             names.at(6));
    // The first click showed the record itself. With the record already open, this second click
    // brings the extra instance, so the order of the two clicks matters.
    toolRowOf(run.form()).trainingRecordButton->click();
    auto* extra = run.form().findChild<QWidget*>(QStringLiteral("ScDataFormExtra"));
    QVERIFY(extra);
    QCOMPARE(extra->findChild<QWidget*>(QStringLiteral("ComboEdit1"))->accessibleName(), names.at(7));
    QVERIFY(run.form().close());
}

void TestInterfaceLanguage::qtTextsFollowTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("missingSound");
    QTest::newRow("German") << "Deutsch"
                            << "&Ja"
                            << "&Nein"
                            << "existiert nicht";
    QTest::newRow("English") << "English"
                             << "&Yes"
                             << "&No"
                             << "does not exist";
}

void TestInterfaceLanguage::qtTextsFollowTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, missingSound);
    TestFolder folder;
    writeSettings(folder, SettingsFile().language(language).lines());
    Run run(folder);

    // A real question box, as the program shows it, answered No.
    QtUserDialogs dialogs([&run] { return static_cast<QWidget*>(&run.form()); });
    QStringList buttons;
    QTimer answer;
    // askYesNo blocks until the box is answered, so the answer has to come from a timer. It
    // repeats every 10 ms: a tick that comes before the box is up just returns, and a later one
    // notes the captions and presses No.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        box->button(QMessageBox::No)->click();
    });
    answer.start(10);
    QVERIFY(!dialogs.askYesNo(QStringLiteral("?")));
    // Both lists are sorted because the order of the buttons in a message box depends on the
    // platform's style.
    QStringList expected{yes, no};
    expected.sort();
    buttons.sort();
    QCOMPARE(buttons, expected);

    // No file of this name exists in the test's folder, so the error names the reason, which has
    // to be in the interface language as well.
    QVERIFY(WaveFormat::inspect(folder.file(QStringLiteral("none.wav"))).error.contains(missingSound));
    QVERIFY(run.form().close());
}

void TestInterfaceLanguage::programMessagesFollowTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    // the import without a result, a result not stored in a read-only folder (20006) and one given
    // up while the database stayed busy (20005)
    QTest::addColumn<QStringList>("texts");
    // The texts are only the beginnings of the messages, as the test uses startsWith; what follows
    // is not compared.
    QTest::newRow("German") << "Deutsch"
                            << QStringList{
                                   "Wählen Sie in der unteren Tabelle ein Ergebnis",
                                   "Dieses Ergebnis wurde nicht gespeichert: Der Ergebnisordner \"/srv/x\"",
                                   "Dieses Ergebnis wurde nicht gespeichert: Die Ergebnisdatenbank in \"/srv/x\""};
    QTest::newRow("English") << "English"
                             << QStringList{"Select a result in the lower table",
                                            "This result was not stored: the results folder \"/srv/x\"",
                                            "This result was not stored: the results database in \"/srv/x\""};
}

void TestInterfaceLanguage::programMessagesFollowTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    TestFolder folder;
    writeSettings(folder, SettingsFile().language(language).lines());
    Run run(folder);

    // Another results folder with a pair that has no result, shown in the training record's extra window.
    TestFolder other;
    // The second folder gets the same subfolders that Run makes for the program folder.
    QDir().mkpath(other.file(QStringLiteral("ScoreQen/NetDir")));
    {
        // The block destroys the database object before the program opens the same folder.
        ResultsDatabase database;
        database.openResultsDatabase(other.file(QStringLiteral("ScoreQen")));
        // Adds a name with its exercise but no result, so nothing can be selected in the lower
        // table and the import has to ask for a selection.
        database.connection().execute(
            QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (1, 'Dora', 'Mul-12 No10')"));
    }
    toolRowOf(run.form()).trainingRecordButton->click();
    // The first click opens the training record, the second its extra instance, which has the
    // field for another folder.
    toolRowOf(run.form()).trainingRecordButton->click();
    auto* extra = run.form().findChild<QWidget*>(QStringLiteral("ScDataFormExtra"));
    QVERIFY(extra);
    // The folder must be entered before the button is clicked, as the import reads from the folder
    // shown.
    extra->findChild<QLineEdit*>(QStringLiteral("ComboEdit1"))->setText(other.file(QStringLiteral("ScoreQen/")));
    extra->findChild<QToolButton*>(QStringLiteral("ToolButton3"))->click();
    // The last message is the one that counts, since opening the other folder may have brought
    // messages before it. Testing for an empty list first keeps last() from being called on
    // nothing.
    QVERIFY2(!run.errors().isEmpty() && run.errors().last().startsWith(texts.at(0)),
             qPrintable(run.errors().join('|')));

    // The two errors are built directly, without a store that fails, so the path only has to
    // appear in the text.
    QVERIFY2(ResultRecorder::readOnlyFolder(QStringLiteral("/srv/x")).describe().startsWith(texts.at(1)),
             qPrintable(ResultRecorder::readOnlyFolder(QStringLiteral("/srv/x")).describe()));
    QVERIFY2(ResultRecorder::stayedBusy(QStringLiteral("/srv/x")).describe().startsWith(texts.at(2)),
             qPrintable(ResultRecorder::stayedBusy(QStringLiteral("/srv/x")).describe()));
    QVERIFY(run.form().close());
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
