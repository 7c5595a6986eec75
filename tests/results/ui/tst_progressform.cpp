#include "ResultsTestBed.h"
#include "language/AccessibleNames.h"
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/TextSet.h"
#include "platform/PluginLibrary.h"
#include "results/ui/ProgressChartWindow.h"
#include "results/ui/ResultsTableWindow.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

// The progress window, opened the way a user opens it: from the results table on a database with
// Anna's six results of "Add-12 No10", Ben's one and Eve's two, "today" being 2026-03-05 14:30.
class TestProgressChartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First of all: nothing before it has opened a chart.
    void chartLibraryLoadsWithTheFirstChart();
    void opensForTheSelectedPlayerOfTheRanking_data();
    void opensForTheSelectedPlayerOfTheRanking();
    void chartButtonWaitsForASelectedRow();
    void comparesWithAnotherPlayerOfTheRanking();
    void savesThePictureAtomically();
    void printsWithoutAPrinterUntilAsked();
    void captionSaysWhenOnlyTheLatestResultsAreShown();
    void resultsToolBarStillHoldsEveryControl();
    void valuesReadAsATable();

private:
    void useLanguage(bool german);
    // Selects the player's row of the ranking and clicks the chart button.
    ProgressChartWindow* openFor(const QString& player);
    template <typename T> T* control(QWidget* window, const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    // The Qt chart that the chart plug-in drew for the window.
    QChart* chartOf(ProgressChartWindow* window) const {
        auto* view = control<QChartView>(window, "ChartView1");
        return view ? view->chart() : nullptr;
    }

    std::unique_ptr<ResultsTestBed> m_bed;
    std::unique_ptr<ResultsTableWindow> m_form;
};

void TestProgressChartWindow::initTestCase() {
    // No print service answers in this test: every printer here prints to a file. Charts and
    // printers come from the program's plug-ins.
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    PluginLibrary::setFolder(qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/plugins"));
}

void TestProgressChartWindow::init() {
    m_bed = std::make_unique<ResultsTestBed>();
    m_bed->open();
    const QDate today = m_bed->clock.current.date();
    const struct {
        const char* name;
        int score;
        int daysAgo;
    } results[] = {
        {"Anna", 60, 20}, {"Anna", 70, 15}, {"Ben", 95, 12}, {"Anna", 95, 10}, {"Eve", 80, 9},
        {"Anna", 80, 5},  {"Anna", 90, 3},  {"Eve", 85, 2},  {"Anna", 85, 1},
    };
    for (const auto& result : results) {
        m_bed->clock.current = QDateTime(today.addDays(-result.daysAgo), QTime(16, 45));
        QVERIFY(m_bed->recorder.recordResult(QLatin1String(result.name), QStringLiteral("Add-12 No10"), result.score));
    }
    m_bed->clock.current = QDateTime(today, QTime(14, 30));
    useLanguage(false);
    m_form = std::make_unique<ResultsTableWindow>(m_bed->database, m_bed->messages, m_bed->texts, m_bed->clock);
    m_form->setUpAfterRound(QStringLiteral("Add-12 No10"));
    m_form->show();
}

void TestProgressChartWindow::cleanup() {
    m_form.reset();
    m_bed.reset();
}

void TestProgressChartWindow::useLanguage(bool german) {
    applySlots(german ? germanTexts() : englishTexts(), m_bed->texts);
    m_bed->texts.setAccessibleNames(accessibleNames(german));
}

ProgressChartWindow* TestProgressChartWindow::openFor(const QString& player) {
    auto* grid = control<QTableView>(m_form.get(), "DBGrid1");
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == player)
            grid->setCurrentIndex(model->index(row, 1));
    auto* button = control<QToolButton>(m_form.get(), "ChartButton");
    if (!button->isEnabled())
        return nullptr;
    button->click();
    return m_form->findChild<ProgressChartWindow*>();
}

// The results table does without Qt Charts; the chart plug-in comes with the first chart.
void TestProgressChartWindow::chartLibraryLoadsWithTheFirstChart() {
    QVERIFY(!PluginLibrary::isLoaded(QStringLiteral("chart")));
    QVERIFY(openFor(QStringLiteral("Anna")));
    QVERIFY(PluginLibrary::isLoaded(QStringLiteral("chart")));
}

void TestProgressChartWindow::opensForTheSelectedPlayerOfTheRanking_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstTick");
    QTest::addColumn<QString>("saveName");
    QTest::newRow("English") << false << "Progress: Anna - Add-12 No10"
                             << "Best: 95 % (23 Feb 2026)      Latest: 85 % (4 Mar 2026)"
                             << "13 Feb 2026"
                             << "Save as PNG picture";
    QTest::newRow("German") << true << "Lernfortschritt: Anna - Add-12 No10"
                            << "Bestes: 95 % (23. Feb. 2026)      Letztes: 85 % (4. März 2026)"
                            << "13. Feb. 2026"
                            << "Als PNG-Bild speichern";
}

void TestProgressChartWindow::opensForTheSelectedPlayerOfTheRanking() {
    QFETCH(bool, german);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QString, firstTick);
    QFETCH(QString, saveName);
    useLanguage(german);

    ProgressChartWindow* progress = openFor(QStringLiteral("Anna"));
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QVERIFY(progress->isModal());
    QCOMPARE(progress->windowTitle(), title);
    QCOMPARE(control<QLabel>(progress, "Label1")->text(), caption);
    QCOMPARE(control<QToolButton>(progress, "SaveButton")->accessibleName(), saveName);

    // The player's line with dots and the dashed average of the last five results.
    QVERIFY(chartOf(progress));
    const QList<QAbstractSeries*> series = chartOf(progress)->series();
    QCOMPARE(series.size(), 2);
    auto* line = qobject_cast<QLineSeries*>(series.at(0));
    auto* average = qobject_cast<QLineSeries*>(series.at(1));
    QCOMPARE(line->name(), QStringLiteral("Anna"));
    QVERIFY(line->pointsVisible());
    QCOMPARE(average->pen().style(), Qt::CustomDashLine);
    QVERIFY(!average->pen().dashPattern().isEmpty());
    QList<qreal> scores;
    for (const QPointF& point : line->points())
        scores.append(point.y());
    QCOMPARE(scores, (QList<qreal>{60, 70, 95, 80, 90, 85}));
    QCOMPARE(average->points().last().y(), (70 + 95 + 80 + 90 + 85) / 5.0);
    QCOMPARE(line->points().first().x(),
             static_cast<qreal>(QDateTime(QDate(2026, 2, 13), QTime(16, 45)).toMSecsSinceEpoch()));

    // The time axis speaks the interface language.
    auto* timeAxis = qobject_cast<QDateTimeAxis*>(chartOf(progress)->axes(Qt::Horizontal).value(0));
    QVERIFY(timeAxis);
    QCOMPARE(chartOf(progress)->locale().toString(QDate(2026, 2, 13), timeAxis->format()), firstTick);
    QVERIFY(timeAxis->min() < QDateTime(QDate(2026, 2, 13), QTime(16, 45)));
    QVERIFY(timeAxis->max() > QDateTime(QDate(2026, 3, 4), QTime(16, 45)));
    auto* percentAxis = qobject_cast<QValueAxis*>(chartOf(progress)->axes(Qt::Vertical).value(0));
    QCOMPARE(percentAxis->min(), 0.0);
    QCOMPARE(percentAxis->max(), 100.0);
    QCOMPARE(percentAxis->titleText(), m_bed->texts.txtPercentCorrect());

    // With QUENTARA_SCREENSHOT_DIR set, the window with a second player is saved there to be looked at.
    const QString folder = qEnvironmentVariable("QUENTARA_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        control<QComboBox>(progress, "ComboBox1")->setCurrentIndex(2);
        QTest::qWait(100); // the chart lays itself out again in the event loop
        progress->grab().save(folder + QStringLiteral("/progress-") + QLatin1String(QTest::currentDataTag()) +
                              QStringLiteral(".png"));
        m_form->grab().save(folder + QStringLiteral("/results-table-") + QLatin1String(QTest::currentDataTag()) +
                            QStringLiteral(".png"));
    }

    // The help topic of the button leads to the window's own.
    QCOMPARE(control<QToolButton>(m_form.get(), "ChartButton")->property("helpTopic").toInt(),
             progress->property("helpTopic").toInt());
    progress->close();
    QVERIFY(m_form->findChild<ProgressChartWindow*>() == nullptr ||
            !m_form->findChild<ProgressChartWindow*>()->isVisible());
}

void TestProgressChartWindow::chartButtonWaitsForASelectedRow() {
    auto* button = control<QToolButton>(m_form.get(), "ChartButton");
    QVERIFY(!button->isEnabled());
    QVERIFY(openFor(QStringLiteral("Ben")));
    // A key with no results empties the ranking, and the button waits again.
    m_form->findChild<ProgressChartWindow*>()->close();
    control<QComboBox>(m_form.get(), "ComboBox1")->setEditText(QStringLiteral("Sub-12 No10"));
    QVERIFY(!button->isEnabled());
}

void TestProgressChartWindow::comparesWithAnotherPlayerOfTheRanking() {
    ProgressChartWindow* progress = openFor(QStringLiteral("Ben"));
    QVERIFY(progress);
    // A player with one result: one dot, the average is that result.
    QCOMPARE(progress->series().points().size(), 1);
    QCOMPARE(control<QLabel>(progress, "Label1")->text(),
             QStringLiteral("Best: 95 % (21 Feb 2026)      Latest: 95 % (21 Feb 2026)"));

    auto* combo = control<QComboBox>(progress, "ComboBox1");
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
    // The others of the ranking in its order, each once, the player shown left out.
    QCOMPARE(offered, (QStringList{"(nobody)", "Anna", "Eve"}));

    combo->setCurrentIndex(2);
    QCOMPARE(progress->comparison().player(), QStringLiteral("Eve"));
    QCOMPARE(chartOf(progress)->series().size(), 3);
    auto* other = qobject_cast<QLineSeries*>(chartOf(progress)->series().last());
    QCOMPARE(other->name(), QStringLiteral("Eve"));
    QCOMPARE(other->points().size(), 2);
    // The time axis now reaches Eve's last result, after Ben's only one.
    auto* timeAxis = qobject_cast<QDateTimeAxis*>(chartOf(progress)->axes(Qt::Horizontal).value(0));
    QVERIFY(timeAxis->max() > QDateTime(QDate(2026, 3, 3), QTime(16, 45)));

    combo->setCurrentIndex(0);
    QCOMPARE(chartOf(progress)->series().size(), 2);
    QVERIFY(progress->comparison().isEmpty());
}

void TestProgressChartWindow::savesThePictureAtomically() {
    ProgressChartWindow* progress = openFor(QStringLiteral("Anna"));
    QVERIFY(progress);
    const QString path = m_bed->root() + QStringLiteral("Anna.png");
    m_bed->dialogs.fileAnswers = {path};
    control<QToolButton>(progress, "SaveButton")->click();
    QCOMPARE(m_bed->dialogs.fileDialogs, QStringList{"save Anna Add-12 No10 PNG (*.png)"});
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), progress->findChild<QWidget*>(QStringLiteral("ChartArea"))->size());
    QVERIFY(m_bed->dialogs.messages.isEmpty());

    // A folder that does not exist: a message naming the file, and nothing written.
    const QString nowhere = m_bed->root() + QStringLiteral("missing/Anna.png");
    m_bed->dialogs.fileAnswers = {nowhere};
    control<QToolButton>(progress, "SaveButton")->click();
    QCOMPARE(m_bed->dialogs.messages.size(), 1);
    QVERIFY(m_bed->dialogs.messages.first().text.startsWith(nowhere + QStringLiteral(": ")));
    QVERIFY(!QFile::exists(nowhere));

    // Cancelled: nothing happens.
    control<QToolButton>(progress, "SaveButton")->click();
    QCOMPARE(m_bed->dialogs.messages.size(), 1);
}

void TestProgressChartWindow::printsWithoutAPrinterUntilAsked() {
    ProgressChartWindow* progress = openFor(QStringLiteral("Anna"));
    QVERIFY(progress);
    QVERIFY(!progress->hasPrinter());
    const QString pdf = m_bed->root() + QStringLiteral("chart.pdf");
    auto* printer = dynamic_cast<QPrinter*>(progress->printer().device());
    QVERIFY(printer);
    QVERIFY(progress->hasPrinter());
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    progress->printChart(*printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF"));
    QVERIFY(file.size() > 1000);
}

void TestProgressChartWindow::captionSaysWhenOnlyTheLatestResultsAreShown() {
    const QDateTime first(QDate(2026, 3, 1), QTime(9, 0));
    ProgressChartWindow form(ProgressSeries(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"),
                                            {{first, 70}, {first.addDays(1), 80}}, 2500),
                             {}, {}, m_bed->messages, m_bed->texts);
    QCOMPARE(control<QLabel>(&form, "Label1")->text(),
             QStringLiteral("Best: 80 % (2 Mar 2026)      Latest: 80 % (2 Mar 2026)      Results shown: 2 / 2500"));
    // Nobody to compare with: the list offers nothing to pick.
    QVERIFY(!control<QComboBox>(&form, "ComboBox1")->isEnabled());
}

void TestProgressChartWindow::resultsToolBarStillHoldsEveryControl() {
    // The chart button made the bar longer: from the menu, with the German texts between the
    // dates, every control must still be on the bar at the window's first size, not in its overflow.
    control<QLabel>(m_form.get(), "Label2")->setText(QStringLiteral(" vom "));
    control<QLabel>(m_form.get(), "Label3")->setText(QStringLiteral(" bis "));
    m_form->hide();
    m_form->setUpFromMenu();
    m_form->show();
    QCoreApplication::processEvents();
    auto* close = control<QToolButton>(m_form.get(), "CloseButton");
    QVERIFY(close->isVisible());
    QVERIFY(close->geometry().right() < m_form->width());
    QVERIFY(control<QToolButton>(m_form.get(), "PrintButton")->isVisible());
    QVERIFY(control<QToolButton>(m_form.get(), "ChartButton")->isVisible());
}

void TestProgressChartWindow::valuesReadAsATable() {
    const QDateTime first(QDate(2026, 3, 1), QTime(9, 0));
    ProgressChartWindow form(
        ProgressSeries(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), {{first, 70}, {first.addDays(1), 80}}, 2),
        {}, {}, m_bed->messages, m_bed->texts);
    form.show();
    auto* table = control<QTableWidget>(&form, "ValuesTable");
    auto* button = control<QToolButton>(&form, "TableButton");
    QVERIFY(table && button);
    QVERIFY(!table->isVisible());
    button->click();
    QVERIFY(table->isVisible());
    QCOMPARE(form.focusWidget(), table);
    QCOMPARE(table->rowCount(), 2);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers.append(table->horizontalHeaderItem(column)->text());
    QCOMPARE(headers, (QStringList{"Player", "Date", "Result in percent", "Moving average"}));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Anna"));
    QVERIFY2(table->item(1, 1)->text().startsWith(QStringLiteral("2 Mar 2026")), qPrintable(table->item(1, 1)->text()));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("80"));
    // A reader walks it as a table, cell by cell.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QVERIFY(accessible->tableInterface());
    QCOMPARE(accessible->tableInterface()->rowCount(), 2);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Results as a table"));
    button->click();
    QVERIFY(!table->isVisible());
}

QTEST_MAIN(TestProgressChartWindow)
#include "tst_progressform.moc"
