/*
 * Drives the class report window as a user would, by finding controls by object name, clicking
 * them and reading back the period, the rows and the saved PDF. Each test works on a
 * ResultsTestBed of its own, which supplies the database, the texts, the clock and the prepared
 * dialog answers. Results are put in by record() or straight by SQL, and openReport() then opens
 * the window with the clock at Today. One test leaves the window out and reads and writes
 * ClassReportMemory directly; another checks the button in the results table that asks for the
 * report.
 */
#include "ResultsTestBed.h"
#include "classreport/ui/ClassReportMemory.h"
#include "classreport/ui/ClassReportWindow.h"
#include "language/AccessibleNames.h"
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/TextSet.h"
#include "results/ui/ResultsTableWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The class report window on a results folder, "today" being 2026-03-18: its controls and their
// names in both languages, the shortcuts, what it keeps for the next opening, and its PDF.
class TestClassReportWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesEveryControl_data();
    void namesEveryControl();
    void shortcutsSetThePeriod();
    void keepsPeriodAndFilterForTheNextOpening();
    void remembersPeriodAndFilter();
    void pdfHasAPageForEveryFortyPlayers_data();
    void pdfHasAPageForEveryFortyPlayers();
    void opensFromTheResultsTable();

private:
    ClassReportWindow* openReport();
    void record(const QString& name, const QString& key, int score, const QDateTime& at);

    // Made anew by init() for each test, so that a period or filter kept by one test does not
    // change what the next one sees at its first opening.
    std::unique_ptr<ResultsTestBed> m_bed;
};

namespace {
// A Wednesday in the middle of a month. The expected periods all follow from it: the month 1 to 31
// March, the week 16 to 22 March, the term 1 February to 31 July.
const QDateTime Today(QDate(2026, 3, 18), QTime(14, 30));
} // namespace

void TestClassReportWindow::initTestCase() {
    // No print service answers in this test.
    qputenv("CUPS_SERVER", "127.0.0.1:9");
}

void TestClassReportWindow::init() {
    // The PDF test expects dates such as 01/03/2026, which is the British order. Without a fixed
    // locale the result would depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    m_bed = std::make_unique<ResultsTestBed>();
    m_bed->open();
    applySlots(englishTexts(), m_bed->texts);
    m_bed->texts.setAccessibleNames(accessibleNames(false));
}

void TestClassReportWindow::cleanup() {
    m_bed.reset();
}

// Records one result as if made at the given time: the clock is moved there for the recording and
// then put back to Today. The check that the returned number is above 0 stops a result that was
// not stored from showing up later only as a wrong row count.
void TestClassReportWindow::record(const QString& name, const QString& key, int score, const QDateTime& at) {
    m_bed->clock.current = at;
    QVERIFY(m_bed->recorder.recordResult(name, key, score) > 0);
    m_bed->clock.current = Today;
}

ClassReportWindow* TestClassReportWindow::openReport() {
    m_bed->clock.current = Today;
    // The second text of each pair is the exercise name: the filter's entries carry it as their
    // data, and exerciseName() returns it. The keys recorded in these tests begin with it, as in
    // "FractAdd-12 No10". Since "FractAdd" ends in "Add", the two exercises also show whether the
    // filter keeps similar names apart.
    return ClassReportWindow::open(nullptr, m_bed->database,
                                   {{QStringLiteral("ADD"), QStringLiteral("Add")},
                                    {QStringLiteral("Fractions, ADD"), QStringLiteral("FractAdd")}},
                                   m_bed->root() + QString::fromLatin1(ClassReportMemory::FileName), m_bed->messages,
                                   m_bed->texts, m_bed->clock);
}

void TestClassReportWindow::namesEveryControl_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("names"); // control=name
    QTest::newRow("English") << false << "Class report" << QStringList{"DateEdit1=First day of the period",
                                                                       "WeekButton=This week",
                                                                       "TermButton=This term",
                                                                       "ComboBox1=Exercise",
                                                                       "ReportGrid=Players of the period",
                                                                       "PdfButton=Save as PDF",
                                                                       "CsvButton=Save as CSV",
                                                                       "CloseButton=Close"};
    QTest::newRow("German") << true << "Klassenbericht"
                            << QStringList{"DateEdit1=Erster Tag des Zeitraums", "WeekButton=Diese Woche",
                                           "TermButton=Dieses Halbjahr",         "ComboBox1=Übung",
                                           "ReportGrid=Spieler des Zeitraums",   "PdfButton=Als PDF speichern",
                                           "CsvButton=Als CSV speichern",        "CloseButton=Schließen"};
}

void TestClassReportWindow::namesEveryControl() {
    QFETCH(bool, german);
    QFETCH(QString, title);
    QFETCH(QStringList, names);
    // Replaces the English texts set by init(). This comes before the window is opened, so that it
    // is built with the language under test.
    applySlots(german ? germanTexts() : englishTexts(), m_bed->texts);
    m_bed->texts.setAccessibleNames(accessibleNames(german));
    ClassReportWindow* report = openReport();
    QCOMPARE(report->windowTitle(), title);
    QCOMPARE(report->accessibleName(), title);
    for (const QString& entry : names) {
        // Splits at the first equals sign: "WeekButton=This week" gives the object name WeekButton
        // and the expected name "This week".
        const QString control = entry.section(QLatin1Char('='), 0, 0);
        auto* widget = report->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(widget->accessibleName(), entry.section(QLatin1Char('='), 1));
    }
    // Every control the keyboard reaches has a name, and a name in the language's own list.
    const QList<AccessibleName> known = accessibleNames(german);
    // findChildren() also returns the inner parts of controls, such as the viewport of a table.
    // Those have another parent and are passed over, as are widgets that take no focus or are
    // hidden. DateEdit2, which the list above leaves out, is still covered here.
    for (QWidget* widget : report->findChildren<QWidget*>()) {
        if (widget->parentWidget() != report || widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            continue;
        QVERIFY2(std::any_of(known.begin(), known.end(),
                             [widget](const AccessibleName& name) {
                                 // All three must agree in one entry: the window, the control's
                                 // object name and the name it shows. A name that was set but
                                 // belongs to another control therefore fails.
                                 return name.window == QLatin1String("ClassReportForm") &&
                                        name.control == widget->objectName() && name.name == widget->accessibleName();
                             }),
                 qPrintable(widget->objectName()));
    }
    report->close();
}

void TestClassReportWindow::shortcutsSetThePeriod() {
    ClassReportWindow* report = openReport();
    auto* from = report->findChild<QDateEdit*>(QStringLiteral("DateEdit1"));
    auto* to = report->findChild<QDateEdit*>(QStringLiteral("DateEdit2"));
    // Nothing kept yet: this month.
    QCOMPARE(from->date(), QDate(2026, 3, 1));
    QCOMPARE(to->date(), QDate(2026, 3, 31));
    report->findChild<QPushButton*>(QStringLiteral("WeekButton"))->click();
    // Monday to Sunday of the week that holds Wednesday 18 March.
    QCOMPARE(from->date(), QDate(2026, 3, 16));
    QCOMPARE(to->date(), QDate(2026, 3, 22));
    report->findChild<QPushButton*>(QStringLiteral("TermButton"))->click();
    // The term reaches back before the current month and ends after it, so both date fields have
    // to change.
    QCOMPARE(from->date(), QDate(2026, 2, 1));
    QCOMPARE(to->date(), QDate(2026, 7, 31));
    report->close();
}

void TestClassReportWindow::keepsPeriodAndFilterForTheNextOpening() {
    // Both results lie in February, outside the month a first opening shows, and belong to
    // different exercises. The row count thus goes from 0 to 2 with the period and from 2 to 1
    // with the filter.
    record(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80, QDateTime(QDate(2026, 2, 3), QTime(9, 0)));
    record(QStringLiteral("Ben"), QStringLiteral("FractAdd-12 No10"), 60, QDateTime(QDate(2026, 2, 4), QTime(9, 0)));
    ClassReportWindow* report = openReport();
    QCOMPARE(report->report().rowCount(), 0); // nobody in March
    report->setPeriod(QDate(2026, 2, 1), QDate(2026, 2, 28));
    QCOMPARE(report->report().rowCount(), 2);
    auto* exercise = report->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QCOMPARE(exercise->currentText(), QStringLiteral("All exercises"));
    // Looked up by the entry's data and not by its text, which is a title for the reader.
    exercise->setCurrentIndex(exercise->findData(QStringLiteral("FractAdd")));
    QCOMPARE(report->report().rowCount(), 1);
    QCOMPARE(report->report().rows().first().name, QStringLiteral("Ben"));
    report->close();
    // Carries out deletions that are still waiting in the event queue. No event loop runs between
    // the two openings, so without this a window that deletes itself on closing would still exist
    // when the next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened on the same bed, and so with the same memory file in its root folder. What it shows
    // now can only have come from there, as a first opening would show March and all exercises.
    ClassReportWindow* again = openReport();
    QCOMPARE(again->findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->date(), QDate(2026, 2, 1));
    QCOMPARE(again->findChild<QDateEdit*>(QStringLiteral("DateEdit2"))->date(), QDate(2026, 2, 28));
    QCOMPARE(again->exerciseName(), QStringLiteral("FractAdd"));
    QCOMPARE(again->report().rowCount(), 1);
    again->close();
}

void TestClassReportWindow::remembersPeriodAndFilter() {
    const QString path = m_bed->root() + QString::fromLatin1(ClassReportMemory::FileName);
    // No file has been written yet: loading then gives a memory without a period instead of
    // failing.
    QVERIFY(!ClassReportMemory::load(path).hasPeriod());
    // The extra parentheses are needed. The preprocessor does not treat braces as grouping, so the
    // commas inside them would split the macro's argument.
    QVERIFY((ClassReportMemory{QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("FractAdd")}.save(path)));
    const ClassReportMemory kept = ClassReportMemory::load(path);
    QCOMPARE(kept.from, QDate(2026, 3, 1));
    QCOMPARE(kept.to, QDate(2026, 3, 31));
    QCOMPARE(kept.exerciseName, QStringLiteral("FractAdd"));

    // A damaged file: dates the wrong way round and a filter that is no exercise name.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One value a line: first day, last day, exercise name. Opening with WriteOnly has emptied the
    // file, so nothing of the good values remains.
    file.write("2026-03-31\n2026-03-01\n' OR 1=1\n");
    // Closing writes out the buffered text; load() opens the file by itself and could otherwise
    // find it empty.
    file.close();
    const ClassReportMemory damaged = ClassReportMemory::load(path);
    QVERIFY(!damaged.hasPeriod());
    QVERIFY(damaged.exerciseName.isEmpty());
}

void TestClassReportWindow::pdfHasAPageForEveryFortyPlayers_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("pages");
    // Exactly full: the fortieth player must not start an empty second page.
    QTest::newRow("40 players, one page") << 40 << 1;
    // 81 is 40 + 40 + 1, so the last page holds a single player.
    QTest::newRow("81 players, three pages") << 81 << 3;
}

void TestClassReportWindow::pdfHasAPageForEveryFortyPlayers() {
    QFETCH(int, players);
    QFETCH(int, pages);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read back");
    // One write for all players: a recording per player would take a transaction each.
    DatabaseConnection& connection = m_bed->database.connection();
    connection.begin();
    for (int player = 1; player <= players; ++player) {
        // The number is padded to three digits, as in "Player 007". Names then sort as text in the
        // order of their numbers, and a search for one player cannot hit the beginning of another,
        // as "Player 1" would in "Player 10".
        connection.execute(
            QStringLiteral("INSERT INTO Namen (NameNr, Name, Datei) VALUES (:nr, :name, 'Add-12 No10')"),
            {{QStringLiteral(":nr"), player},
             {QStringLiteral(":name"), QStringLiteral("Player %1").arg(player, 3, 10, QLatin1Char('0'))}});
        // The player's number serves as the key of the result and as the link to the name, so each
        // player has exactly one result. Its date lies in March, the period the window opens with.
        connection.execute(
            QStringLiteral(
                "INSERT INTO Dat (DatNr, NameNr, Datum, Score) VALUES (:nr, :nr, '2026-03-09 10:00:00', 70)"),
            {{QStringLiteral(":nr"), player}});
    }
    connection.commit();
    ClassReportWindow* report = openReport();
    // Makes sure the rows reached the window, so that a wrong page count further down points to
    // the PDF and not to the data.
    QCOMPARE(report->report().rowCount(), players);
    const QString path = m_bed->root() + QStringLiteral("report.pdf");
    // The answer the test bed gives when the button asks for a file name. It has to be in place
    // before the click.
    m_bed->dialogs.fileAnswers = {path};
    report->findChild<QPushButton*>(QStringLiteral("PdfButton"))->click();
    // A message would mean that saving went wrong; its text is then shown as the reason of the
    // failure.
    QVERIFY2(m_bed->dialogs.messages.isEmpty(), qPrintable(m_bed->dialogs.messages.value(0).text));

    QProcess extract;
    // The "-" sends the text to standard output instead of a file, and -layout keeps words that
    // stand side by side on the page on one line.
    extract.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(extract.waitForFinished(30000));
    QCOMPARE(extract.exitCode(), 0);
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    // pdftotext ends every page with a form feed.
    QCOMPARE(text.count(QLatin1Char('\f')), pages);
    // As the last page ends with a form feed too, three pages give four parts, the last one empty.
    // The loop takes only the parts that belong to pages.
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (int page = 1; page <= pages; ++page) {
        const QString& shown = pageTexts.at(page - 1);
        QVERIFY2(shown.contains(QStringLiteral("Class report")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Period: 01/03/2026 \u2013 31/03/2026")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Results folder: ")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(shown));
        // The players of the page and no other.
        const int first = (page - 1) * 40 + 1;
        // For 81 players page 2 runs from 41 to 80, while page 3 starts at 81 and is cut from 120
        // to 81.
        const int last = std::min(players, page * 40);
        QVERIFY2(shown.contains(QStringLiteral("Player %1").arg(first, 3, 10, QLatin1Char('0'))), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Player %1").arg(last, 3, 10, QLatin1Char('0'))), qPrintable(shown));
        // The next player would be the first to slip onto this page if it took one too many. After
        // the last page that number does not exist, so the check holds there anyway.
        QVERIFY(!shown.contains(QStringLiteral("Player %1").arg(last + 1, 3, 10, QLatin1Char('0'))));
    }
    report->close();
}

void TestClassReportWindow::opensFromTheResultsTable() {
    // Lives on the stack, so it is gone before cleanup() takes away the bed whose database, texts
    // and clock it was given.
    ResultsTableWindow table(m_bed->database, m_bed->messages, m_bed->texts, m_bed->clock);
    auto* button = table.findChild<QToolButton*>(QStringLiteral("ReportButton"));
    QVERIFY(button);
    int opened = 0;
    // Stands in for opening the report: the test only counts the requests, and no second window
    // appears.
    table.setClassReportOpener([&opened] { ++opened; });
    // With the German texts between the dates, the bar still holds every control at the window's
    // first size, not in its overflow.
    table.findChild<QLabel*>(QStringLiteral("Label2"))->setText(QStringLiteral(" vom "));
    table.findChild<QLabel*>(QStringLiteral("Label3"))->setText(QStringLiteral(" bis "));
    table.setUpFromMenu();
    table.show();
    // Lets the pending layout and show events run; before that the controls' positions and
    // visibility are not settled.
    QCoreApplication::processEvents();
    QVERIFY(button->isVisible());
    auto* close = table.findChild<QToolButton*>(QStringLiteral("CloseButton"));
    QVERIFY(close->isVisible());
    // right() is the last column inside the rectangle, so being smaller than the width means the
    // button ends within the window.
    QVERIFY(close->geometry().right() < table.width());
    button->click();
    QCOMPARE(opened, 1);
}

// Widgets need a QApplication, which this macro creates when the widgets module is in use.
QTEST_MAIN(TestClassReportWindow)
#include "tst_classreportwindow.moc"
