#include "platform/ui/QtUserDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The real message boxes on the screen.
class TestQtUserDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBoxFitsOnTheScreen_data();
    void messageBoxFitsOnTheScreen();

private:
    struct Seen {
        QRect frame;
        QString text;
    };
    // Runs `show`, which opens a modal box, and closes the box once it is on the screen.
    template <typename Show> static Seen whileShown(Show&& show);
};

template <typename Show> TestQtUserDialogs::Seen TestQtUserDialogs::whileShown(Show&& show) {
    Seen seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
    for (const auto& [kind, seen] :
         {std::pair{QStringLiteral("message"), whileShown([&] { dialogs.showMessage(MessageKind::Error, text, 8); })},
          std::pair{QStringLiteral("yes/cancel"), whileShown([&] { dialogs.askYesCancel(text); })},
          std::pair{QStringLiteral("yes/no"), whileShown([&] { dialogs.askYesNo(text); })}}) {
        QVERIFY2(!seen.frame.isEmpty(), qPrintable(kind));
        QVERIFY2(seen.frame.height() <= screen.height(),
                 qPrintable(kind + QStringLiteral(": %1 pixels high").arg(seen.frame.height())));
        if (shownWhole)
            QCOMPARE(seen.text, text);
        else
            QVERIFY(seen.text.size() < text.size() && text.startsWith(seen.text.chopped(1)));
    }
}

QTEST_MAIN(TestQtUserDialogs)
#include "tst_qtuserdialogs.moc"
