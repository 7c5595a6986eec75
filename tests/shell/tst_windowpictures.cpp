#include "MainWindowControls.h"
#include "RunningProgram.h"
#include "SettingsFile.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/QtHelpSystem.h"
#include "platform/ui/QtUserDialogs.h"
#include "shell/ui/PasswordDialog.h"
#include "shell/ui/SplashWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace MainWindowControls;

// The windows of the lock, the help, the read-me and the info as a user sees them: every text fits
// its control in English and German. With QUENTARA_SCREENSHOT_DIR set, each window is also saved
// as a picture there, to be looked at.
namespace {
void savePicture(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUENTARA_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Every label and button of the window shows its whole text.
QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height() || (!label->wordWrap() && label->sizeHint().width() > label->width()))
            clipped.append(label->objectName() + QStringLiteral(": ") + label->text());
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
            clipped.append(button->objectName() + QStringLiteral(": ") + button->text());
    }
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisible() && child->parentWidget() == window && !window->rect().contains(child->geometry()))
            clipped.append(child->objectName() + QStringLiteral(" outside the window"));
    }
    return clipped;
}

// Runs look() on the modal window once it is up, then closes it.
void whenModal(std::function<void(QWidget*)> look) {
    QTimer::singleShot(0, [look] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            look(modal);
            modal->close();
        }
    });
}
} // namespace

class TestWindowPictures : public QObject {
    Q_OBJECT

private slots:
    void passwordDialogShowsItsTexts_data();
    void passwordDialogShowsItsTexts();
    void readmeWindow();
    void infoWindow();
    void splashWindow();
    void lockedMainWindowAndRefusal();
    void helpWindowOnTheLockTopic_data();
    void helpWindowOnTheLockTopic();
};

void TestWindowPictures::passwordDialogShowsItsTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line13");
    QTest::newRow("English, set mode") << "English"
                                       << "";
    QTest::newRow("English, check mode") << "English"
                                         << "2058";
    QTest::newRow("German, set mode") << "Deutsch"
                                      << "";
    QTest::newRow("German, check mode") << "Deutsch"
                                        << "2058";
}

void TestWindowPictures::passwordDialogShowsItsTexts() {
    QFETCH(QString, language);
    QFETCH(QString, line13);
    RunningProgram program(SettingsFile().language(language).passwordVerifier(line13).lines());
    QStringList clipped{QStringLiteral("not shown")};
    QString accessibleName;
    QString prompt;
    whenModal([&](QWidget* dialog) {
        clipped = clippedTexts(dialog);
        auto* firstText = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::keyClicks(firstText, QStringLiteral("secret"));
        // A screen reader names the entry by its prompt, in the interface language.
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(firstText);
        accessibleName = entry ? entry->text(QAccessible::Name) : QString();
        prompt = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        savePicture(dialog, QStringLiteral("password-%1-%2").arg(language, line13.isEmpty() ? "set" : "check"));
    });
    toolRowOf(program.form()).lockButton->click();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    QVERIFY(!prompt.isEmpty());
    QCOMPARE(accessibleName, prompt);
}

void TestWindowPictures::readmeWindow() {
    RunningProgram program(SettingsFile().language(QStringLiteral("Deutsch")).lines());
    // Started again with the read-me file in the program folder.
    program.stop();
    QVERIFY(QFile::copy(qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/readme/ReadMeDe.txt"),
                        program.folder.file(QStringLiteral("ReadMeDe.txt"))));
    program.start();
    QSize size;
    bool keyboard = false;
    int buttonLeft = -1;
    int groupWidth = 0;
    bool readOnly = false;
    Qt::ScrollBarPolicy scrollBar = Qt::ScrollBarAlwaysOff;
    QStringList clipped{QStringLiteral("not shown")};
    QString firstText;
    whenModal([&](QWidget* readme) {
        size = readme->size();
        auto* memo = readme->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        readOnly = memo->isReadOnly();
        scrollBar = memo->verticalScrollBarPolicy();
        firstText = memo->toPlainText();
        auto* button = readme->findChild<QPushButton*>(QStringLiteral("Button1"));
        // OK has the focus, so that Enter closes the window; the tab key reaches the text.
        keyboard = readme->focusWidget() == button && (memo->focusPolicy() & Qt::TabFocus);
        groupWidth = readme->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->width();
        buttonLeft = button->x();
        clipped = clippedTexts(readme->findChild<QGroupBox*>(QStringLiteral("GroupBox1")));
        savePicture(readme, QStringLiteral("readme-Deutsch"));
        // Centred once at creation: a larger window leaves the button where it was.
        readme->resize(900, 600);
        QCOMPARE(button->x(), buttonLeft);
    });
    menuOf(program.form()).readMeItem->trigger();
    QCOMPARE(size, QSize(686, 544));
    QVERIFY(readOnly);
    QVERIFY(keyboard);
    QVERIFY(firstText.contains(QStringLiteral("Quentara 1.2.0")));
    QCOMPARE(scrollBar, Qt::ScrollBarAlwaysOn);
    QCOMPARE(buttonLeft, (groupWidth - 71) / 2);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));

    // Shown again, it keeps its text.
    QString secondText;
    whenModal([&](QWidget* readme) {
        secondText = readme->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    });
    menuOf(program.form()).readMeItem->trigger();
    QCOMPARE(secondText, firstText);
}

void TestWindowPictures::infoWindow() {
    RunningProgram program;
    bool onTop = false;
    QStringList texts;
    bool nameBold = false;
    QStringList clipped{QStringLiteral("not shown")};
    whenModal([&](QWidget* info) {
        onTop = info->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        for (const QLabel* label : info->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        nameBold = info->findChild<QLabel*>(QStringLiteral("ProductName"))->font().bold();
        clipped = clippedTexts(info->findChild<QGroupBox*>(QStringLiteral("GroupBox1")));
        savePicture(info, QStringLiteral("info"));
    });
    menuOf(program.form()).infoItem->trigger();
    QVERIFY(onTop);
    QVERIFY(nameBold);
    QCOMPARE(texts.size(), 6); // name, version and the four lines of the maker
    QCOMPARE(texts.value(0), QStringLiteral("Quentara"));
    QCOMPARE(texts.value(1), QStringLiteral("1.2.0"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// The splash window's panel, the first thing a start shows (as the picture the build draws from these
// widgets, tst_splashwindow): its texts whole, the name and version in
// the program's own face (which the start has loaded anyway), the name bold and larger.
void TestWindowPictures::splashWindow() {
    SplashWindow splash(SplashWindow::Content::Widgets);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    savePicture(&splash, QStringLiteral("splash"));
    QStringList texts;
    for (const QLabel* label : splash.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    QCOMPARE(texts.size(), 6); // name, version and the four lines of the maker
    QCOMPARE(texts.value(0), QStringLiteral("Quentara"));
    QCOMPARE(texts.value(1), QStringLiteral("1.2.0"));
    const QStringList clipped = clippedTexts(splash.findChild<QGroupBox*>(QStringLiteral("GroupBox1")));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QFont name = splash.findChild<QLabel*>(QStringLiteral("ProductName"))->font();
    const QFont version = splash.findChild<QLabel*>(QStringLiteral("Version"))->font();
    for (const QFont& face : {name, version})
        QCOMPARE(face.family(), QApplication::font().family());
    QVERIFY(name.bold());
    QVERIFY(QFontInfo(name).pixelSize() > QFontInfo(version).pixelSize());
}

void TestWindowPictures::lockedMainWindowAndRefusal() {
    RunningProgram program(SettingsFile().language(QStringLiteral("English")).locked(true).lines());
    program.form().resize(1100, 700);
    savePicture(&program.form(), QStringLiteral("main-locked"));
    QVERIFY(!toolRowOf(program.form()).rangeSpin->isEnabled());

    // The refusal as the real message box shows it.
    QtUserDialogs dialogs;
    QString shown;
    whenModal([&](QWidget* box) {
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        savePicture(box, QStringLiteral("refusal"));
    });
    dialogs.showMessage(MessageKind::Error, QStringLiteral("Authorisation denied!"));
    QCOMPARE(shown, QStringLiteral("Authorisation denied!"));
}

void TestWindowPictures::helpWindowOnTheLockTopic_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "QuentaraEn.hlp";
    QTest::newRow("German") << "QuentaraDe.hlp";
}

void TestWindowPictures::helpWindowOnTheLockTopic() {
    QFETCH(QString, file);
    QtHelpSystem help;
    QVERIFY(help.showTopic(qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/help/") + file, 12));
    savePicture(help.window(), QStringLiteral("help-") + file.chopped(4));
    QVERIFY(help.window()->isVisible());
}

QTEST_MAIN(TestWindowPictures)
#include "tst_windowpictures.moc"
