#include "FakePlatform.h"
#include "MainWindowControls.h"
#include "SettingsFile.h"
#include "TestFolder.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "platform/PluginLibrary.h"
#include "platform/SoundSystemStandIn.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace MainWindowControls;

// The program whose sound plug-in is missing: it has no sound, tells the user so as it tells of a
// machine without sound output (once, at the first start right after the first frame, or at a later
// start when a drill first plays), and the drills go on without sound.
class TestSoundPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPluginMeansNoSound_data();
    void missingPluginMeansNoSound();

private:
    QTemporaryDir m_emptyPluginFolder;
};

namespace {
// The whole program with its own sound system over an empty plug-in folder, and the program's
// sound files, which the start loads.
struct Program : FakePlatform {
    TestFolder folder;
    SoundSystemStandIn standIn;
    std::unique_ptr<StartUp> startUp;

    explicit Program(const QStringList& settings) {
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        const QString programDir = qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QLatin1Char('/');
        for (const QString& name : QDir(programDir).entryList({QStringLiteral("*.wav")}, QDir::Files))
            QFile::copy(programDir + name, folder.file(name));
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(settings.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        file.close();
        startUp = std::make_unique<StartUp>(
            MainWindowServices{standIn, dialogs, help, random, clock, ProgramFolders::portable(folder.path())});
        startUp->start();
    }
    MainWindow& form() { return *startUp->mainForm(); }
    int noSoundMessages() const {
        int count = 0;
        for (const auto& shown : dialogs.messages)
            count += shown.text == SoundSystemStandIn::noOutputText() ? 1 : 0;
        return count;
    }
};
} // namespace

void TestSoundPlugin::initTestCase() {
    QVERIFY(m_emptyPluginFolder.isValid());
    PluginLibrary::setFolder(m_emptyPluginFolder.path());
}

void TestSoundPlugin::missingPluginMeansNoSound_data() {
    QTest::addColumn<QString>("marker"); // the availability marker the last run left
    QTest::addColumn<int>("messagesAtStart");
    QTest::addColumn<int>("messagesAtDrill"); // the told total once a drill has played

    QTest::newRow("first start") << QString() << 1 << 1;
    QTest::newRow("sound available last run") << "Sound available" << 0 << 1;
    QTest::newRow("no sound last run") << "No sound" << 0 << 0;
}

void TestSoundPlugin::missingPluginMeansNoSound() {
    QFETCH(QString, marker);
    QFETCH(int, messagesAtStart);
    QFETCH(int, messagesAtDrill);
    Program program(
        SettingsFile().language(QStringLiteral("English")).sound(true).tasks(3).soundAvailability(marker).lines());
    QVERIFY2(program.dialogs.messages.isEmpty(),
             qPrintable(program.dialogs.messages.value(0).text)); // nothing is told before the first frame
    QTRY_VERIFY(program.form().isVisible());
    // What the start-up does after the first frame.
    program.form().prepareSoundOutput();
    QCOMPARE(program.noSoundMessages(), messagesAtStart);
    // A later start connects to no output until a drill needs one.
    QCOMPARE(program.standIn.outputPrepared(), marker.isEmpty());

    toolRowOf(program.form()).repeatDrill->click();
    const QList<QMdiSubWindow*> windows = mdiAreaOf(program.form())->subWindowList();
    QCOMPARE(windows.size(), 1);
    auto* drill = qobject_cast<WholeNumberDrillWindow*>(windows.first()->widget());
    QVERIFY(drill);
    QVERIFY(program.standIn.outputPrepared());
    QCOMPARE(program.noSoundMessages(), messagesAtDrill);
    QCOMPARE(program.dialogs.messages.size(), messagesAtDrill);
    QCOMPARE(program.form().settingsLines().line(SettingsLines::SoundAvailability), QStringLiteral("No sound"));
    // The sound is switched off; the drill goes on without it and tells nothing more.
    QVERIFY(!toolRowOf(program.form()).soundButton->isChecked());
    drill->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    drill->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(drill->session().expectedAnswer());
    drill->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(drill->session().correctCount(), 1);
    QCOMPARE(program.dialogs.messages.size(), messagesAtDrill);
    QVERIFY(!PluginLibrary::isLoaded(QStringLiteral("sound")));
}

QTEST_MAIN(TestSoundPlugin)
#include "tst_soundplugin.moc"
