/*
 * Drives the results window through its real controls, found by object name, and checks the
 * ranking it shows, prints and exports. Before each test, init() records five results in a fresh
 * test bed and builds a new window on it. Apart from the check of control names, each test first
 * calls setUpAfterRound() or setUpFromMenu(), then shows the window, and only then uses it.
 * Outcomes are read from the grid's model, from written files or from the bed's record of dialogs.
 * The bed's clock is set by hand, so expected dates can be written out exactly.
 */
#include "ResultsTestBed.h"
#include "platform/PluginLibrary.h"
#include "results/ui/ResultsTableWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// The results table on a database with results of two keys around "today", 2026-03-05 14:30.
class TestResultsTableWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and each data row, so the 13
    // rows of control names each get their own bed and window.
    void init();
    void cleanup();

    void controlsCarryDesignNames_data();
    void controlsCarryDesignNames();
    void afterRoundRanksThatKeyWithinDates();
    void okIsArmedOneSecondAfterShowing();
    void fromMenuTheListIsPickOnly();
    void printsRankingToPdfFile();
    void printedRankingHoldsEveryRow();
    void noPrinterUntilPrintIsPressed();
    void tabLeavesTheGrid();
    void ctrlPPrintsWhereThereIsAPrintButton();
    void exportsRankingOrEmptyFile();

private:
    QStringList gridRows() const;
    // Gives null when no child has both this name and this type. Callers use the result unchecked,
    // so renaming a control in the window crashes tests here; controlsCarryDesignNames() is the
    // one that reports it by name.
    template <typename T> T* control(const char* name) const { return m_form->findChild<T*>(QLatin1String(name)); }
    // The window's printer, made now through the print plug-in.
    QPrinter* formPrinter() const;

    // Declared before m_form so that the window, which is built on the bed's database, texts and
    // clock, is destroyed first even without cleanup().
    std::unique_ptr<ResultsTestBed> m_bed;
    std::unique_ptr<ResultsTableWindow> m_form;
};

// No print service answers in this test: every printer here prints to a file. Printers come from
// the program's print plug-in.
void TestResultsTableWindow::initTestCase() {
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    // QUENTARA_PROGRAM_DIR must be set by whoever starts the test. The folder is given before any
    // window exists, and so before a printer can be asked for.
    PluginLibrary::setFolder(qEnvironmentVariable("QUENTARA_PROGRAM_DIR") + QStringLiteral("/plugins"));
}

// Calling this makes the printer as a side effect, so a test about the printer's absence must use
// hasPrinter() instead. The cast gives null when the paint device is not a QPrinter, which is why
// callers verify the pointer first.
QPrinter* TestResultsTableWindow::formPrinter() const {
    return dynamic_cast<QPrinter*>(m_form->printer().device());
}

void TestResultsTableWindow::init() {
    m_bed = std::make_unique<ResultsTestBed>();
    // This text begins the window title and the printed heading, as in "Results table: Add-12 No10
    // - Quentara".
    m_bed->texts.setText(Slot::txtResultsTable, QStringLiteral("Results table"));
    m_bed->open();
    // Kept in a variable because the loop below moves the clock; the dates of the results and the
    // final 14:30 all count from this day.
    const QDate today = m_bed->clock.current.date();
    const struct {
        const char* name;
        const char* key;
        int score;
        QDateTime at;
    } results[] = {
        {"Dora", "Add-12 No10", 99, QDateTime(today.addDays(-61), QTime(23, 59))}, // before the range
        {"Eve", "Add-12 No10", 80, QDateTime(today.addDays(-60), QTime(0, 0))},
        {"Ben", "Add-12 No10", 95, QDateTime(today.addDays(-1), QTime(18, 5))},
        {"Cleo", "Sub-12 No10", 100, QDateTime(today, QTime(9, 0))}, // another key
        {"Anna", "Add-12 No10", 70, QDateTime(today, QTime(10, 15))},
    };
    // Each result is dated by the clock at the moment of recording, so the clock is moved first.
    // Counting back 60 days from 5 March 2026 gives 4 January, and Eve's 00:00 is the first minute
    // inside the default range; Dora, one minute earlier, is outside it.
    for (const auto& result : results) {
        m_bed->clock.current = result.at;
        QVERIFY(m_bed->recorder.recordResult(QLatin1String(result.name), QLatin1String(result.key), result.score));
    }
    m_bed->clock.current = QDateTime(today, QTime(14, 30));
    m_form = std::make_unique<ResultsTableWindow>(m_bed->database, m_bed->messages, m_bed->texts, m_bed->clock);
}

void TestResultsTableWindow::cleanup() {
    // The window goes before the bed whose objects it was given.
    m_form.reset();
    m_bed.reset();
}

// Tab walks from the grid on to OK and round to the tool row, instead of from cell to cell.
void TestResultsTableWindow::tabLeavesTheGrid() {
    m_form->setUpFromMenu();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto* combo = control<QComboBox>("ComboBox1");
    combo->setCurrentIndex(combo->findText(QStringLiteral("Add-12 No10")));
    auto* grid = control<QTableView>("DBGrid1");
    grid->setFocus();
    // A current cell gives the grid somewhere to move to, so a grid that kept Tab for itself would
    // step to the next cell and fail the test.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QStringList reached;
    for (int step = 0; step < 12 && reached.size() < 12; ++step) {
        // The focus widget is asked for again at each step, because every key must go to the
        // control that the previous Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    for (const char* name : {"OK", "PrintButton", "ExportButton"})
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(QLatin1Char(' '))));
    // Only OK has a fixed place, straight after the grid. The tool buttons may come in any order
    // within the twelve steps.
    QCOMPARE(reached.first(), QStringLiteral("OK"));
}

void TestResultsTableWindow::ctrlPPrintsWhereThereIsAPrintButton() {
    m_form->setUpFromMenu();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QVERIFY(formPrinter());
    formPrinter()->setOutputFileName(m_bed->folder.file(QStringLiteral("shortcut.pdf")));
    bool dialogShown = false;
    // The print dialog is modal and holds up the key click below until it closes, so its answer
    // has to be scheduled beforehand. The timer fires inside the dialog's own event loop. If some
    // other modal window is open, dialogShown stays false and the test fails.
    QTimer::singleShot(100, this, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    // The key goes to the grid, not to the print button, so the shortcut has to work from
    // elsewhere in the window.
    QTest::keyClick(control<QTableView>("DBGrid1"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(dialogShown);
}

// Turns the model's display texts into one string per row, such as "1 | Ben | 95 | Wed, 04. Mar.
// 2026  18:05", so that one comparison covers order, content and number of rows.
QStringList TestResultsTableWindow::gridRows() const {
    const QAbstractItemModel* model = control<QTableView>("DBGrid1")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < model->columnCount(); ++column)
            fields.append(model->index(row, column).data().toString());
        rows.append(fields.join(QStringLiteral(" | ")));
    }
    return rows;
}

void TestResultsTableWindow::controlsCarryDesignNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("ToolBar1") << "ToolBar1"
                              << "QToolBar";
    QTest::newRow("PrintButton") << "PrintButton"
                                 << "QToolButton";
    QTest::newRow("ExportButton") << "ExportButton"
                                  << "QToolButton";
    QTest::newRow("ComboBox1") << "ComboBox1"
                               << "QComboBox";
    QTest::newRow("Label2") << "Label2"
                            << "QLabel";
    QTest::newRow("DateEdit1") << "DateEdit1"
                               << "QDateEdit";
    QTest::newRow("Label3") << "Label3"
                            << "QLabel";
    QTest::newRow("DateEdit2") << "DateEdit2"
                               << "QDateEdit";
    // Expected to be a plain QWidget in spite of its name; a QToolButton here would fail the
    // comparison.
    QTest::newRow("ToolButton1") << "ToolButton1"
                                 << "QWidget";
    QTest::newRow("CloseButton") << "CloseButton"
                                 << "QToolButton";
    QTest::newRow("DBGrid1") << "DBGrid1"
                             << "QTableView";
    QTest::newRow("OK") << "OK"
                        << "QPushButton";
    // A timer is no widget, which is why the test searches for QObject children.
    QTest::newRow("Timer1") << "Timer1"
                            << "QTimer";
}

void TestResultsTableWindow::controlsCarryDesignNames() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    const QList<QObject*> found = m_form->findChildren<QObject*>(name);
    // Exactly one match is required, since control() returns a single child and a second one of
    // the same name would make its choice unclear.
    QCOMPARE(found.size(), 1);
    // The class name must match exactly, so a subclass with its own Q_OBJECT macro fails even
    // though control() would still find it.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    QCOMPARE(m_form->objectName(), QStringLiteral("ScoreForm"));
}

void TestResultsTableWindow::afterRoundRanksThatKeyWithinDates() {
    m_form->setUpAfterRound(QStringLiteral("Add-12 No10"));
    m_form->show();
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Results table: Add-12 No10 - Quentara"));
    // Ranked by score, 95, 80, 70. Dora's 99 is too old and Cleo's 100 belongs to the other key.
    // Anna played today and is listed, so the default end date lies after today.
    QCOMPARE(gridRows(),
             (QStringList{"1 | Ben | 95 | Wed, 04. Mar. 2026  18:05", "2 | Eve | 80 | Sun, 04. Jan. 2026  00:00",
                          "3 | Anna | 70 | Thu, 05. Mar. 2026  10:15"}));
    auto* combo = control<QComboBox>("ComboBox1");
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentText(), QStringLiteral("Add-12 No10"));
    QStringList keys;
    for (int i = 0; i < combo->count(); ++i)
        keys.append(combo->itemText(i));
    // Each key is listed once, although four results were recorded for the first.
    QCOMPARE(keys, (QStringList{QStringLiteral("Add-12 No10"), QStringLiteral("Sub-12 No10")}));
    // Meaningful only after show(), because isVisible() is false for every child of a hidden
    // window.
    QVERIFY(!control<QToolButton>("PrintButton")->isVisible());
    auto* grid = control<QTableView>("DBGrid1");
    QCOMPARE((QList<int>{grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2)}), (QList<int>{42, 295, 75}));
    // The date column keeps its 150 pixels unless the font needs more for a whole date.
    QVERIFY(grid->columnWidth(3) >= 150);
    QVERIFY(grid->columnWidth(3) >= grid->fontMetrics().horizontalAdvance(QStringLiteral("Wed, 04. Mar. 2026  18:05")));
    QVERIFY(!grid->wordWrap());
    QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);

    // An end date of today leaves out today's results, all recorded after midnight.
    control<QDateEdit>("DateEdit2")->setDate(m_bed->clock.current.date());
    // The end date counts from its midnight: Anna's 10:15 today falls after it, Ben's 18:05
    // yesterday before it.
    QCOMPARE(gridRows(),
             (QStringList{"1 | Ben | 95 | Wed, 04. Mar. 2026  18:05", "2 | Eve | 80 | Sun, 04. Jan. 2026  00:00"}));
    // Typing another key ranks it at once.
    combo->setEditText(QStringLiteral("Sub-12 No10"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Results table: Sub-12 No10 - Quentara"));
    QVERIFY(gridRows().isEmpty()); // Cleo played today, after the end date
}

void TestResultsTableWindow::okIsArmedOneSecondAfterShowing() {
    m_form->setUpAfterRound(QStringLiteral("Add-12 No10"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Sent to the window, not to the button, so that it takes the default button's route, as when
    // a player is still pressing Return at the end of a round.
    QTest::keyClick(m_form.get(), Qt::Key_Return);
    QTest::qWait(300); // the default button's click comes a moment after the key
    QVERIFY(m_form->isVisible());

    // Timer1 running marks the time in which Return is ignored. The limit of 2000 ms leaves twice
    // the expected second for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!control<QTimer>("Timer1")->isActive(), 2000);
    QTest::keyClick(m_form.get(), Qt::Key_Return);
    // Polled because the click follows the key with a short delay.
    QTRY_VERIFY(!m_form->isVisible());
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
}

void TestResultsTableWindow::fromMenuTheListIsPickOnly() {
    m_form->setUpFromMenu();
    m_form->show();
    auto* combo = control<QComboBox>("ComboBox1");
    auto* grid = control<QTableView>("DBGrid1");
    QVERIFY(!combo->isEditable());
    QVERIFY(combo->currentText().isEmpty());
    // Both keys are offered but none is chosen, so the grid stays empty until one is picked.
    QCOMPARE(combo->count(), 2);
    QVERIFY(control<QToolButton>("PrintButton")->isVisible());
    QVERIFY(gridRows().isEmpty());
    QCOMPARE(grid->geometry().bottom(), m_form->rect().bottom()); // the grid fills the window

    combo->setCurrentIndex(combo->findText(QStringLiteral("Add-12 No10")));
    // Eve, Ben and Anna; the default dates leave Dora out here too.
    QCOMPARE(gridRows().size(), 3);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Results table: Add-12 No10 - Quentara"));

    // Hiding returns to the after-round layout, empty.
    m_form->hide();
    // The pointers taken before hiding are used again, so the window must keep its controls when
    // it changes layout.
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 0);
    QVERIFY(combo->currentText().isEmpty());
    QVERIFY(grid->geometry().bottom() < control<QPushButton>("OK")->geometry().top());

    // The same window now serves the other mode, which shows that nothing from the menu mode is
    // left over.
    m_form->setUpAfterRound(QStringLiteral("Sub-12 No10"));
    m_form->show();
    QVERIFY(!control<QToolButton>("PrintButton")->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("Sub-12 No10"));
    QCOMPARE(gridRows().size(), 1);
}

void TestResultsTableWindow::printsRankingToPdfFile() {
    const QString pdf = m_bed->folder.file(QStringLiteral("ranking.pdf"));
    m_form->setUpFromMenu();
    m_form->show();
    auto* combo = control<QComboBox>("ComboBox1");
    combo->setCurrentIndex(combo->findText(QStringLiteral("Add-12 No10")));
    QVERIFY(formPrinter());
    // Set before the button is pressed, as printing starts once the dialog is accepted. The .pdf
    // ending makes QPrinter write PDF.
    formPrinter()->setOutputFileName(pdf);

    bool dialogShown = false;
    QTimer::singleShot(100, this, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->accept();
        }
    });
    // Returns after the dialog has closed and the ranking is printed, so the file can be read
    // straight away.
    QTest::mouseClick(control<QToolButton>("PrintButton"), Qt::LeftButton);
    QVERIFY(dialogShown);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 1000);
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
}

// A long ranking prints as text over several pages, every page headed by the key, the period and
// the date, and numbered.
void TestResultsTableWindow::printedRankingHoldsEveryRow() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: tools/install-deps.sh --tests installs it");
    m_form->setUpFromMenu();
    m_form->show();
    auto* combo = control<QComboBox>("ComboBox1");
    combo->setCurrentIndex(combo->findText(QStringLiteral("Add-12 No10")));
    // Enough rows for several pages. Scores fall by one every 13 rows, from 100 in row 0 to 100 -
    // 1299 / 13 = 1 in the last.
    constexpr int RowCount = 1300;
    QList<RankingRow> rows;
    // Numbers are padded to four digits so that no name is part of another: "Pupil1" would also be
    // found in "Pupil10", and a lost row would go unnoticed.
    for (int row = 0; row < RowCount; ++row)
        rows.append({row + 1, QStringLiteral("Pupil%1").arg(row + 1, 4, 10, QLatin1Char('0')), 100 - row / 13,
                     QDate(2026, 3, 4), QTime(10, 15)});
    // Replaces the rows loaded for the picked key without touching the database. It must follow
    // the picking, which fills the ranking itself, while the key still supplies the heading.
    m_form->ranking().setRows(rows);

    const QString pdf = m_bed->folder.file(QStringLiteral("long ranking.pdf"));
    QPrinter* printer = formPrinter();
    QVERIFY(printer);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    // Called directly, so no dialog has to be answered.
    m_form->printRanking(*printer);
    QVERIFY(m_bed->dialogs.messages.isEmpty());

    QProcess convert;
    convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(convert.waitForFinished(60000));
    QCOMPARE(convert.exitCode(), 0);
    const QString text = QString::fromUtf8(convert.readAllStandardOutput());
    // pdftotext ends each page with a form feed; skipping empty parts drops the piece after the
    // last one.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY2(pages.size() > 1, qPrintable(QString::number(pages.size())));
    for (int page = 0; page < pages.size(); ++page) {
        QVERIFY(pages[page].contains(QStringLiteral("Results table: Add-12 No10")));
        QVERIFY(pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size())));
        QVERIFY(pages[page].contains(QStringLiteral("Name")) || pages[page].contains(QStringLiteral("Player")));
    }
    // Searched in the whole text, since it does not matter on which page a row lands, only that
    // none is lost at a page break.
    for (const RankingRow& row : rows)
        QVERIFY2(text.contains(row.name), qPrintable(row.name));
}

// Making a printer asks the print service for its printers; the window does so only for printing.
void TestResultsTableWindow::noPrinterUntilPrintIsPressed() {
    m_form->setUpAfterRound(QStringLiteral("Add-12 No10"));
    m_form->show();
    m_form->hide();
    m_form->setUpFromMenu();
    m_form->show();
    auto* combo = control<QComboBox>("ComboBox1");
    combo->setCurrentIndex(combo->findText(QStringLiteral("Add-12 No10")));
    QCOMPARE(gridRows().size(), 3);
    // Two set-ups, a hide and a loaded ranking have passed by now without making a printer.
    QVERIFY(!m_form->hasPrinter());

    bool dialogShown = false;
    QTimer::singleShot(100, this, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    QTest::mouseClick(control<QToolButton>("PrintButton"), Qt::LeftButton);
    QVERIFY(dialogShown);
    // The printer exists even though the dialog was rejected, as it is made before the dialog can
    // be answered.
    QVERIFY(m_form->hasPrinter());
}

void TestResultsTableWindow::exportsRankingOrEmptyFile() {
    const QString path = m_bed->folder.file(QStringLiteral("Add-12 R.csv"));
    m_form->setUpAfterRound(QStringLiteral("Add-12 No10"));
    m_form->show();
    // The interface texts set the titles through the grid's model, as the language code does.
    QAbstractItemModel* model = control<QTableView>("DBGrid1")->model();
    const QStringList titles{QStringLiteral("Rank"), QStringLiteral("Name"), QStringLiteral("% correct"),
                             QStringLiteral("Date")};
    // setHeaderData() must return true, which the base class of Qt's models does not do by itself.
    // These titles become the first line of the exported file.
    for (int column = 0; column < titles.size(); ++column)
        QVERIFY(model->setHeaderData(column, Qt::Horizontal, titles.at(column)));

    m_bed->dialogs.fileAnswers = {QString()}; // cancelled: nothing is written
    QTest::mouseClick(control<QToolButton>("ExportButton"), Qt::LeftButton);
    QVERIFY(!QFile::exists(path));

    m_bed->dialogs.fileAnswers = {path};
    QTest::mouseClick(control<QToolButton>("ExportButton"), Qt::LeftButton);
    // For the key "Add-12 No10" the dialog proposes the name "Add-12 R"; with no key, further
    // down, it is just "R".
    QVERIFY(m_bed->dialogs.fileDialogs.last().startsWith(QLatin1String("save Add-12 R CSV Files")));
    // The file is named while it is written, and afterwards where it went.
    QCOMPARE(m_bed->dialogs.steps, (QStringList{QStringLiteral("0/0 Writing ") + path, QStringLiteral("end")}));
    // One message and one run of steps after two clicks: the cancelled export left neither.
    QCOMPARE(m_bed->dialogs.messages.size(), 1);
    QCOMPARE(m_bed->dialogs.messages.first().kind, MessageKind::Information);
    QVERIFY(m_bed->dialogs.messages.first().text.endsWith(QLatin1Char('\n') + path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Opened without text mode, so the CR LF line ends are compared as written. Only the date is
    // quoted, because it contains a comma.
    QCOMPARE(file.readAll(), QByteArray("Rank,Name,% correct,Date\r\n"
                                        "1,Ben,95,\"Wed, 04. Mar. 2026  18:05\"\r\n"
                                        "2,Eve,80,\"Sun, 04. Jan. 2026  00:00\"\r\n"
                                        "3,Anna,70,\"Thu, 05. Mar. 2026  10:15\"\r\n"));
    // The same QFile is opened again below, and open() fails on a file that is still open.
    file.close();

    // From the menu, before a key is picked, the export writes an empty file.
    m_form->hide();
    m_form->setUpFromMenu();
    m_form->show();
    m_bed->dialogs.fileAnswers = {path};
    QTest::mouseClick(control<QToolButton>("ExportButton"), Qt::LeftButton);
    QVERIFY(m_bed->dialogs.fileDialogs.last().startsWith(QLatin1String("save R ")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The path still held the ranking from before, so a size of 0 shows that the old content was
    // replaced and that not even the titles were written.
    QCOMPARE(file.size(), 0);
    // No error: the two messages say where each file went.
    QCOMPARE(m_bed->dialogs.messages.size(), 2);
    for (const auto& message : m_bed->dialogs.messages)
        QCOMPARE(message.kind, MessageKind::Information);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestResultsTableWindow)
#include "tst_scoreform.moc"
