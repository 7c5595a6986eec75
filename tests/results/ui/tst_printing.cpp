#include "WindowsThatPrint.h"
#include "platform/PluginLibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

// Printing from every window that prints, through the print plug-in as the program loads it: the
// print dialog over the window, the window's own printer kept between prints, the pages on it.
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void printsThroughTheDialogOnTheWindowsPrinter_data();
    void printsThroughTheDialogOnTheWindowsPrinter();
    void printsThePagesChosen();
    void cancelledDialogPrintsNothing();

private:
    // What the test saw of a print dialog, read before it closed.
    struct DialogSeen {
        bool shown = false;
        QObject* parent = nullptr;
        int helpTopic = 0;
        QAbstractPrintDialog::PrintDialogOptions options;
    };
    // Answers the print dialog once it shows, accepting it or not.
    void answerPrintDialog(bool accept, DialogSeen* seen);
};

void TestPrinting::initTestCase() {
    // No print service answers in this test: every printer here prints to a file.
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    PluginLibrary::setFolder(qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/plugins"));
}

void TestPrinting::answerPrintDialog(bool accept, DialogSeen* seen) {
    *seen = DialogSeen();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, accept, seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen->shown = true;
        seen->parent = dialog->parentWidget();
        seen->helpTopic = dialog->property("helpTopic").toInt();
        seen->options = dialog->options();
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        poll->deleteLater();
        poll->stop();
    });
    poll->start(20);
}

void TestPrinting::printsThroughTheDialogOnTheWindowsPrinter_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("pageRange");
    QTest::newRow("results table") << "results table" << false << true;
    QTest::newRow("class report") << "class report" << false << true;
    QTest::newRow("fact map") << "fact map" << true << false;
    QTest::newRow("progress chart") << "progress chart" << true << true;
}

void TestPrinting::printsThroughTheDialogOnTheWindowsPrinter() {
    QFETCH(QString, window);
    QFETCH(bool, landscape);
    QFETCH(bool, pageRange);
    WindowsThatPrint windows;
    QDialog* shown = windows.make(window);
    QVERIFY(!windows.printer().exists());

    // The window's printer, as the plug-in made it, writing into a file.
    auto* printer = dynamic_cast<QPrinter*>(windows.printer().device());
    QVERIFY(printer);
    QCOMPARE(printer->pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QString pdf = windows.bed.root() + QStringLiteral("printed.pdf");
    printer->setOutputFileName(pdf);

    for (int print = 1; print <= 2; ++print) {
        QFile::remove(pdf);
        DialogSeen dialog;
        answerPrintDialog(true, &dialog);
        shown->findChild<QAbstractButton*>(QStringLiteral("PrintButton"))->click();
        QVERIFY(dialog.shown);
        QCOMPARE(dialog.parent, static_cast<QObject*>(shown));
        QCOMPARE(dialog.helpTopic, 8);
        QVERIFY(dialog.options.testFlag(QAbstractPrintDialog::PrintToFile));
        QCOMPARE(dialog.options.testFlag(QAbstractPrintDialog::PrintPageRange), pageRange);
        QVERIFY2(windows.bed.dialogs.messages.isEmpty(), qPrintable(windows.bed.dialogs.messages.value(0).text));
        QFile file(pdf);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QString::number(print)));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
        // The second print starts from the printer and settings of the first.
        QCOMPARE(windows.printer().device(), static_cast<QPagedPaintDevice*>(printer));
        QCOMPARE(printer->outputFileName(), pdf);
    }
    QVERIFY(shown->isVisible());
}

// A range of pages chosen in the print dialog reaches the drawing of the pages: the ranking prints
// only those, numbered as in the whole.
void TestPrinting::printsThePagesChosen() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: tools/install-deps.sh --tests installs it");
    WindowsThatPrint windows;
    windows.make(QStringLiteral("results table"));
    auto* table = qobject_cast<ResultsTableWindow*>(windows.window.get());
    QList<RankingRow> rows;
    for (int row = 0; row < 400; ++row)
        rows.append({row + 1, QStringLiteral("Pupil%1").arg(row + 1, 4, 10, QLatin1Char('0')), 90, QDate(2026, 3, 4),
                     QTime(10, 15)});
    table->ranking().setRows(rows);
    auto* printer = dynamic_cast<QPrinter*>(windows.printer().device());
    QVERIFY(printer);
    const QString pdf = windows.bed.root() + QStringLiteral("pages.pdf");
    printer->setOutputFileName(pdf);
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 3);
    table->printRanking(*printer);

    QProcess convert;
    convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(convert.waitForFinished(60000));
    const QStringList pages =
        QString::fromUtf8(convert.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages.at(0).contains(QStringLiteral("Page 2 of ")), qPrintable(pages.at(0)));
    QVERIFY2(pages.at(1).contains(QStringLiteral("Page 3 of ")), qPrintable(pages.at(1)));
    QVERIFY(!pages.at(0).contains(QStringLiteral("Pupil0001")));
}

void TestPrinting::cancelledDialogPrintsNothing() {
    WindowsThatPrint windows;
    QDialog* shown = windows.make(QStringLiteral("results table"));
    auto* printer = dynamic_cast<QPrinter*>(windows.printer().device());
    QVERIFY(printer);
    const QString pdf = windows.bed.root() + QStringLiteral("cancelled.pdf");
    printer->setOutputFileName(pdf);
    DialogSeen dialog;
    answerPrintDialog(false, &dialog);
    shown->findChild<QAbstractButton*>(QStringLiteral("PrintButton"))->click();
    QVERIFY(dialog.shown);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(windows.bed.dialogs.messages.isEmpty());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
