/*
 * Opens the dialogs of QtUserDialogs for real and works them as a user would. A modal call returns
 * only when its box closes, so each of those tests first starts a 10 ms timer; its handler runs
 * inside the box's own event loop, finds the box as the active modal widget, then reads it,
 * presses a key or closes it. Results come back through local variables that the handler captures
 * by reference. The progress dialog does not block, so its test calls and checks in turn.
 */
#include "platform/ui/QtUserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real message boxes on the screen.
class TestQtUserDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBoxFitsOnTheScreen_data();
    void messageBoxFitsOnTheScreen();
    void escapeClosesAnOkBox_data();
    void escapeClosesAnOkBox();
    void questionDefaultButton_data();
    void questionDefaultButton();
    void saveDialogRemembersTheLastFolder();
    void progressShowsTheStepItIsOn();

private:
    // What was read from a box while it was up. The frame stays empty if no box was seen, which
    // the caller checks.
    struct Seen {
        QRect frame;
        QString text;
    };
    // Runs `show`, which opens a modal box, and closes the box once it is on the screen.
    template <typename Show> static Seen whileShown(Show&& show);
};

// The timer must run before show() is called, since show() comes back only after the handler has
// closed the box. The timer ends with this function, so it cannot touch the next box.
template <typename Show> TestQtUserDialogs::Seen TestQtUserDialogs::whileShown(Show&& show) {
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The first ticks may come before the box is up; its frame is worth reading only once it
        // is visible, so wait for the next tick.
        if (!box || !box->isVisible())
            return;
        seen.frame = box->frameGeometry();
        seen.text = box->text();
        box->done(QMessageBox::Cancel);
    });
    poll.start(10);
    show();
    return seen;
}

void TestQtUserDialogs::messageBoxFitsOnTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shownWhole");
    const QString folder = QStringLiteral("/srv/school/Quentara/ScoreQen");
    QTest::newRow("short message") << QStringLiteral("Database is busy! Try again?") << true;
    QTest::newRow("a few lines") << QStringLiteral("Could not find the file:\r\n") + folder << true;
    // 2 << 20 is 2,097,152 characters without a break, so only wrapping can spread them over rows.
    QTest::newRow("2 MB in one line") << QStringLiteral("Could not find the file:\r\n") +
                                             QString(2 << 20, QLatin1Char('y'))
                                      << false;
    QTest::newRow("5000 lines") << QStringLiteral("line\n").repeated(5000) << false;
    QTest::newRow("long words and lines")
        << (QString(300, QLatin1Char('W')) + QLatin1Char('\n')).repeated(200) << false;
}

void TestQtUserDialogs::messageBoxFitsOnTheScreen() {
    QFETCH(QString, text);
    QFETCH(bool, shownWhole);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QtUserDialogs dialogs;
    // The list is built before the loop starts, so all three boxes have opened and closed, one
    // after the other, by the first check.
    for (const auto& [kind, seen] :
         {std::pair{QStringLiteral("message"), whileShown([&] { dialogs.showMessage(MessageKind::Error, text, 8); })},
          std::pair{QStringLiteral("yes/cancel"), whileShown([&] { dialogs.askYesCancel(text); })},
          std::pair{QStringLiteral("yes/no"), whileShown([&] { dialogs.askYesNo(text); })}}) {
        QVERIFY2(!seen.frame.isEmpty(), qPrintable(kind));
        QVERIFY2(seen.frame.height() <= screen.height(),
                 qPrintable(kind + QStringLiteral(": %1 pixels high").arg(seen.frame.height())));
        // A cut text must be shorter than the original and, without its last character, the mark
        // of the cut, be the beginning of it.
        if (shownWhole)
            QCOMPARE(seen.text, text);
        else
            QVERIFY(seen.text.size() < text.size() && text.startsWith(seen.text.chopped(1)));
    }
}

void TestQtUserDialogs::escapeClosesAnOkBox_data() {
    QTest::addColumn<int>("helpTopic");
    // Qt lets Escape press the only button of a box by itself. With Help beside OK there is no
    // longer a single button, so the two rows are different cases.
    QTest::newRow("OK only") << 0;
    QTest::newRow("OK and Help") << 8;
}

// A box that only tells something goes with Escape, as every dialog of the desktop does.
void TestQtUserDialogs::escapeClosesAnOkBox() {
    QFETCH(int, helpTopic);
    QtUserDialogs dialogs;
    bool escaped = false;
    bool stillOpen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Escape was sent on an earlier tick, yet the box is still there. Close it by hand, so
        // that the test fails instead of waiting forever.
        if (escaped) {
            stillOpen = true;
            box->done(QMessageBox::Ok);
            return;
        }
        escaped = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(10);
    dialogs.showMessage(MessageKind::Warning, QStringLiteral("You are not allowed to abort."), helpTopic);
    QVERIFY(escaped);
    QVERIFY2(!stillOpen, "Escape left the box open");
}

void TestQtUserDialogs::questionDefaultButton_data() {
    QTest::addColumn<bool>("noIsDefault");
    QTest::newRow("Yes by default") << false;
    QTest::newRow("No by default") << true;
}

// Enter on a question answers with its default button.
void TestQtUserDialogs::questionDefaultButton() {
    QFETCH(bool, noIsDefault);
    QtUserDialogs dialogs;
    QString defaultText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A text that is no longer null means Enter was already sent, so the key goes out once.
        // The word "none" keeps this working for a box without a default button.
        if (!box || !box->isVisible() || !defaultText.isNull())
            return;
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QStringLiteral("none");
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(10);
    const bool yes = dialogs.askYesNo(QStringLiteral("Delete?"), noIsDefault);
    // Enter on Yes returns true and Enter on No returns false, hence the negation.
    QCOMPARE(yes, !noIsDefault);
}

// An export opens in the folder the last one went to, not in the program's working folder.
void TestQtUserDialogs::saveDialogRemembersTheLastFolder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QtUserDialogs dialogs;
    QString openedIn;
    // Captured by reference: the one timer serves both dialogs and picks whichever name is set
    // here at the time.
    QString answer = folder.filePath(QStringLiteral("first.csv"));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Read before selectFile, which moves the dialog to the folder of the path it is given.
        openedIn = dialog->directory().absolutePath();
        dialog->selectFile(answer);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, reached through QDialog
    });
    poll.start(10);
    QCOMPARE(dialogs.askSaveFileName(QStringLiteral("first"), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")),
             answer);
    answer = folder.filePath(QStringLiteral("second.csv"));
    QCOMPARE(dialogs.askSaveFileName(QStringLiteral("second"), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")),
             answer);
    // The second dialog overwrote the value of the first, so this is the folder it opened in
    // before anything was selected.
    QCOMPARE(openedIn, QDir(folder.path()).absolutePath());
}

void TestQtUserDialogs::progressShowsTheStepItIsOn() {
    QWidget window;
    window.show();
    // The dialogs get their parent window through this function; the progress dialog becomes a
    // child of it, which is how findChild reaches it below.
    QtUserDialogs dialogs([&window] { return &window; });
    dialogs.showSteps(QStringLiteral("Compacting the names"), 2, 5);
    auto* progress = window.findChild<QProgressDialog*>();
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->labelText(), QStringLiteral("Compacting the names"));
    QCOMPARE(progress->value(), 2);
    QCOMPARE(progress->maximum(), 5);
    dialogs.showSteps(QStringLiteral("Checking"), 4, 5);
    // Still one dialog: the second step updated the first dialog. This is checked before the
    // earlier pointer is used again.
    QCOMPARE(window.findChildren<QProgressDialog*>().size(), 1);
    QCOMPARE(progress->labelText(), QStringLiteral("Checking"));
    dialogs.endSteps();
    // No event loop runs in between, so endSteps must have taken the dialog off the window by the
    // time it returns.
    QVERIFY(window.findChildren<QProgressDialog*>().isEmpty());
}

QTEST_MAIN(TestQtUserDialogs)
#include "tst_qtuserdialogs.moc"
