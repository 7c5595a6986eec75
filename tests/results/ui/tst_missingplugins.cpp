#include "WindowsThatPrint.h"
#include "platform/PluginLibrary.h"
#include "platform/ui/ChartFactory.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

// The program without its chart and print plug-ins (a plug-in folder with neither): a window that
// would print says that printing is not available, a progress chart says that it can't be drawn
// and shows its values as a table, and every window goes on as before.
class TestMissingPlugins : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void printingSaysItIsNotAvailable_data();
    void printingSaysItIsNotAvailable();
    void progressChartShowsItsTableInstead();

private:
    QTemporaryDir m_emptyFolder;
};

void TestMissingPlugins::initTestCase() {
    QVERIFY(m_emptyFolder.isValid());
    PluginLibrary::setFolder(m_emptyFolder.path());
}

void TestMissingPlugins::cleanupTestCase() {
    PluginLibrary::setFolder({});
}

void TestMissingPlugins::printingSaysItIsNotAvailable_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : WindowsThatPrint::names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestMissingPlugins::printingSaysItIsNotAvailable() {
    QFETCH(QString, window);
    WindowsThatPrint windows;
    QDialog* shown = windows.make(window);
    auto* print = shown->findChild<QAbstractButton*>(QStringLiteral("PrintButton"));
    QVERIFY(print);
    const auto& told = windows.bed.dialogs.messages;
    for (int asked = 1; asked <= 2; ++asked) {
        // The chart's own print button waits for a chart; its command answers all the same.
        if (auto* chart = qobject_cast<ProgressChartWindow*>(shown); chart && !print->isEnabled())
            chart->printTable();
        else
            print->click();
        QCOMPARE(told.size(), asked);
        QCOMPARE(told.last().kind, MessageKind::Error);
        QVERIFY2(told.last().text.startsWith(QStringLiteral("Printing is not available")),
                 qPrintable(told.last().text));
        // The cause names the plug-in that was looked for.
        QVERIFY2(told.last().text.contains(QStringLiteral("quentara_print")), qPrintable(told.last().text));
        QCOMPARE(told.last().helpTopic, 8);
        // The window is still there, without a printer.
        QVERIFY(shown->isVisible());
        QVERIFY(!windows.printer().exists());
    }
    QVERIFY(!PluginLibrary::isLoaded(QStringLiteral("print")));
}

void TestMissingPlugins::progressChartShowsItsTableInstead() {
    WindowsThatPrint windows;
    auto* window = qobject_cast<ProgressChartWindow*>(windows.make(QStringLiteral("progress chart")));
    QVERIFY(window);
    QVERIFY(!window->chart());
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("ChartView1")));
    auto* missing = window->findChild<QLabel*>(QStringLiteral("ChartMissing"));
    QVERIFY(missing);
    QVERIFY(missing->isVisible());
    QVERIFY2(missing->text().startsWith(QStringLiteral("The chart can't be shown")), qPrintable(missing->text()));
    QVERIFY(missing->text().contains(QStringLiteral("quentara_chart")));
    // The values are there as a table, the caption still names the best and the latest result.
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("ValuesTable"));
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(window->findChild<QToolButton*>(QStringLiteral("TableButton"))->isChecked());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Label1"))->text().startsWith(QStringLiteral("Best: 80 %")));
    // A picture or a printout of the chart has nothing to show.
    QVERIFY(!window->findChild<QToolButton*>(QStringLiteral("SaveButton"))->isEnabled());
    QVERIFY(!window->findChild<QToolButton*>(QStringLiteral("PrintButton"))->isEnabled());
    QVERIFY(windows.bed.dialogs.messages.isEmpty());
    QVERIFY(!PluginLibrary::isLoaded(QStringLiteral("chart")));
}

QTEST_MAIN(TestMissingPlugins)
#include "tst_missingplugins.moc"
