#include "shell/ui/InfoWindow.h"
#include "shell/ui/QtTranslations.h"

#include <QLabel>
#include <QTest>

// The info window names the program, its licence and where to report problems, in the interface
// language, and nothing that only stands in for a real detail.
class TestInfoWindow : public QObject {
    Q_OBJECT

private slots:
    void linesNameTheProgramInItsLanguage_data();
    void linesNameTheProgramInItsLanguage();
};

namespace {
// The texts of the window's lines below the program's name and version, top to bottom.
QStringList makerLines(const InfoWindow& form) {
    QStringList lines;
    for (int row = 1; row <= 4; ++row) {
        const auto* label = form.findChild<QLabel*>(QStringLiteral("Maker%1").arg(row));
        lines.append(label ? label->text() : QStringLiteral("(no line %1)").arg(row));
    }
    return lines;
}
} // namespace

void TestInfoWindow::linesNameTheProgramInItsLanguage_data() {
    // shownFirst: the language in which the window is shown before the language is switched to
    // german (the window keeps its contents between showings).
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("lines");

    const QStringList english{"Made by the Quentara project", "Mental arithmetic for schools",
                              "Licence: GNU GPL 3.0 or later", "Problems: Quentara's issue tracker"};
    const QStringList german{QString::fromUtf8("Vom Projekt Quentara"), QString::fromUtf8("Kopfrechnen für die Schule"),
                             QString::fromUtf8("Lizenz: GNU GPL 3.0 oder neuer"),
                             QString::fromUtf8("Probleme: Issue-Tracker von Quentara")};
    QTest::newRow("English") << "" << false << english;
    QTest::newRow("German") << "" << true << german;
    QTest::newRow("German after English") << "English" << true << german;
    QTest::newRow("English after German") << "German" << false << english;
}

void TestInfoWindow::linesNameTheProgramInItsLanguage() {
    QFETCH(QString, shownFirst);
    QFETCH(bool, german);
    QFETCH(QStringList, lines);

    QtTranslations translations;
    InfoWindow form;
    if (!shownFirst.isEmpty()) {
        translations.useGerman(shownFirst == QLatin1String("German"));
        form.show();
        form.hide();
    }
    translations.useGerman(german);
    // The application posts the change of language to its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    form.show();
    const QStringList shown = makerLines(form);
    QCOMPARE(shown, lines);
    for (const QString& line : shown) {
        QVERIFY2(!line.contains(QLatin1String("example.")) && !line.contains(QLatin1Char('@')), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("developers")), qPrintable(line));
    }
    form.hide();
}

QTEST_MAIN(TestInfoWindow)
#include "tst_infowindow.moc"
