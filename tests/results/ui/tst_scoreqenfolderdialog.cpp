/*
 * Drives the modal folder dialog from inside its own event loop and compares what it offered with
 * the row's expected flag. The choose() call blocks until the dialog closes, so a timer queued
 * before it points the dialog at a folder, confirms, and notes the state in a local struct. The
 * checks run only after choose() has returned.
 */
#include "TestFolder.h"
#include "results/ui/ScoreQenFolderDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestScoreQenFolderDialog : public QObject {
    Q_OBJECT

private slots:
    void okOnlyForAResultsFolder_data();
    void okOnlyForAResultsFolder();
};

void TestScoreQenFolderDialog::okOnlyForAResultsFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ScoreQen") << "ScoreQen" << true;
    QTest::newRow("lower case") << "scoreqen" << true;
    QTest::newRow("upper case") << "SCOREQEN" << true;
    QTest::newRow("ends in ScoreQen") << "Old ScoreQen" << true;
    QTest::newRow("more after the name") << "ScoreQen2" << false;
    QTest::newRow("a copy") << "ScoreQen.bak" << false;
    QTest::newRow("another folder") << "Results" << false;
    QTest::newRow("inside a results folder") << "ScoreQen/NetDir" << false;
}

// The browse dialog as the training record opens it: OK is offered only for a results folder, the
// dialog says why not for any other, and confirming another folder (Enter in the name field) keeps
// the dialog open instead of ignoring the choice.
void TestScoreQenFolderDialog::okOnlyForAResultsFolder() {
    QFETCH(QString, folder);
    QFETCH(bool, accepted);
    TestFolder root;
    QVERIFY(QDir().mkpath(root.file(folder)));
    const QString target = QDir::cleanPath(root.file(folder));

    // If no dialog appears, these defaults stand and no row can pass: accepted rows miss
    // okEnabled, the others miss openAfterConfirming.
    struct Seen {
        bool okEnabled = false;
        QString message;
        bool openAfterConfirming = false;
    } seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        dialog->setDirectory(QFileInfo(target).path());
        dialog->selectFile(target);
        // The wait's own result is dropped because a timeout shows up below as a wrong okEnabled.
        static_cast<void>(QTest::qWaitFor([&] { return ok->isEnabled() == accepted; }));
        seen.okEnabled = ok->isEnabled();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("ResultsFolderMessage"));
            label && label->isVisible())
            seen.message = label->text();
        static_cast<QDialog*>(dialog)->accept(); // as Enter in the name field does
        seen.openAfterConfirming = dialog->isVisible();
        // A refused folder leaves the dialog open; without reject() the blocked choose() would
        // never return.
        if (dialog->isVisible())
            dialog->reject();
    });
    const QString chosen = ScoreQenFolderDialog::choose(nullptr, QStringLiteral("Select"), true);
    QCOMPARE(seen.okEnabled, accepted);
    QCOMPARE(seen.openAfterConfirming, !accepted);
    QCOMPARE(seen.message.isEmpty(), accepted);
    // A dialog closed by reject() must give an empty path, not the last folder selected.
    QCOMPARE(QDir::cleanPath(chosen), accepted ? target : QString());
}

QTEST_MAIN(TestScoreQenFolderDialog)
#include "tst_scoreqenfolderdialog.moc"
