/*
 * Tests the class report from the query to the exported file. The query tests open a bed, let
 * fillClass record the same small class, run ClassReportQuery::report for a period and compare the
 * rows as lines of text made by describe. The task record is left out by fillClass and added by
 * addTaskRecord and addTask, so the report is seen both with and without it. The sorting, export
 * and period tests need no database and work on values written in the test. Qt Test runs a
 * function ending in _data first and then calls its test once for each row.
 */
#include "CsvReader.h"
#include "ResultsTestBed.h"
#include "classreport/ClassReportExport.h"
#include "classreport/ClassReportModel.h"
#include "classreport/ClassReportQuery.h"
#include "classreport/ReportPeriod.h"

#include <QFile>
#include <QSortFilterProxyModel>
#include <QTest>

// The class report over a small class on both engines. Anna, Ben and "anna" (another player) have
// results in February and March 2026; Cleo only in February. The March report is checked against
// figures read by plain SQL in the test, and its rows against values worked out by hand.
class TestClassReport : public QObject {
    Q_OBJECT

private slots:
    void reportsPlayersOfThePeriod_data();
    void reportsPlayersOfThePeriod();
    void agreesWithPlainSql_data();
    void agreesWithPlainSql();
    void emptyPeriods_data();
    void emptyPeriods();
    void weakestFactsFromTheTaskRecord_data();
    void weakestFactsFromTheTaskRecord();
    void sortsNumbersAsNumbers();
    void exportsCsvWithFormulaGuard();
    void shortcutPeriods_data();
    void shortcutPeriods();

private:
    // The class's results, without a task record.
    static void fillClass(ResultsTestBed& bed);
    // The task record with the agreed columns, made as a folder or server would hold it.
    static void addTaskRecord(ResultsTestBed& bed);
    static void addTask(ResultsTestBed& bed, const QString& name, const QString& key, int pos, const QString& task,
                        const QString& verdict, int millis);
};

// Lets a ReportPeriod be a column of the test data, whose values are fetched by type through Qt's
// meta-type system.
Q_DECLARE_METATYPE(ReportPeriod)

namespace {

const QDate March1(2026, 3, 1);
const QDate March31(2026, 3, 31);

// A row as "name drills tasks average best change last facts", empty values as "-".
QString describe(const ClassReportRow& row) {
    // An empty value and a zero must look different: no task record gives "-", while a record
    // without tasks for the player gives "0".
    const auto value = [](const QVariant& v, int decimals) {
        return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble(), 'f', decimals);
    };
    return QStringList{row.name,
                       QString::number(row.drills),
                       value(row.tasksAnswered, 0),
                       value(row.average, 2),
                       value(row.best, 0),
                       value(row.change, 2),
                       row.lastDrill.toString(Qt::ISODate),
                       row.weakestFacts.isEmpty() ? QStringLiteral("-") : row.weakestFacts.join(QLatin1Char(','))}
        .join(QLatin1Char(' '));
}

// Keeps the order of the rows, so comparing the lines also checks how the report sorts its
// players.
QStringList describe(const QList<ClassReportRow>& rows) {
    QStringList lines;
    for (const ClassReportRow& row : rows)
        lines.append(describe(row));
    return lines;
}

} // namespace

void TestClassReport::fillClass(ResultsTestBed& bed) {
    // Several times sit on the edge of a period. Anna's 31 March 23:59:59 and anna's 1 March
    // 00:00:00 belong to March, Ben's 1 April 00:00:00 does not, and his 28 January 23:59:59 is
    // one second too early for the period before. If that last one were counted, Ben's earlier
    // average would be 20 instead of 30 and his change 20 instead of 10.
    const QStringList recordings{
        // March has 31 days, so the period before it is 29 January to 28 February.
        "Anna|Add-12 No10|60|2026-02-10 10:00:00",    "Anna|Add-12 No10|80|2026-02-20 10:00:00",
        "Anna|Add-12 No10|90|2026-03-03 09:00:00",    "Anna|Add-12 No10|70|2026-03-15 12:00:00",
        "Anna|Add-12 No10|65|2026-03-31 23:59:59",    "Anna|Multiply-10 No10|100|2026-03-10 08:00:00",
        "Ben|FractAdd-12 No5|10|2026-01-28 23:59:59", "Ben|FractAdd-12 No5|30|2026-02-28 18:00:00",
        "Ben|FractAdd-12 No5|40|2026-03-05 11:00:00", "Ben|FractAdd-12 No5|100|2026-04-01 00:00:00",
        "anna|Add-12 No10|55|2026-03-01 00:00:00",    "Cleo|Add-12 No10|95|2026-02-14 10:00:00"};
    for (const QString& recording : recordings) {
        const QStringList parts = recording.split(QLatin1Char('|'));
        // The recorder takes the time of a result from the bed's clock, so the clock is set before
        // each recording.
        bed.clock.current = QDateTime::fromString(parts.at(3), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(bed.recorder.recordResult(parts.at(0), parts.at(1), parts.at(2).toInt()) > 0);
    }
    // A database of a version that keeps no task record, whatever recording made here.
    if (ClassReportQuery::hasTaskRecord(bed.database.connection()))
        bed.database.connection().execute(QStringLiteral("DROP TABLE Tasks"));
}

void TestClassReport::addTaskRecord(ResultsTestBed& bed) {
    DatabaseConnection& connection = bed.database.connection();
    QString table = QStringLiteral("Tasks");
    // On SQLite the tasks live in a file of their own, attached as TasksFile; on a server they are
    // an ordinary table. The list of attached databases is asked first because SQLite refuses to
    // attach a second one under a name in use.
    if (connection.engine() == Engine::SQLite) {
        if (connection.select(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'TasksFile'"))
                .value(0)
                .value(0)
                .toInt() == 0)
            connection.execute(QStringLiteral("ATTACH DATABASE :path AS TasksFile"),
                               {{QStringLiteral(":path"), bed.file(QStringLiteral("Tasks.DB"))}});
        table = QStringLiteral("TasksFile.Tasks");
    }
    // The key of DatNr and Pos means that each task added to the same result needs its own
    // position.
    connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (DatNr INTEGER NOT NULL, Pos INTEGER NOT NULL, "
                                      "NameNr INTEGER NOT NULL, Task VARCHAR(40) NOT NULL, "
                                      "Answer VARCHAR(40) NOT NULL, Verdict VARCHAR(10) NOT NULL, "
                                      "Millis INTEGER NOT NULL, Datum TEXT NOT NULL, PRIMARY KEY (DatNr, Pos))")
                           .arg(table));
}

// The task goes with the player's first result of the key in March, or in February for a position
// above 100.
void TestClassReport::addTask(ResultsTestBed& bed, const QString& name, const QString& key, int pos,
                              const QString& task, const QString& verdict, int millis) {
    const QString month = pos > 100 ? QStringLiteral("2026-02") : QStringLiteral("2026-03");
    // Sorted by date, the first row is the earliest result of that month: for Anna's "Add-12 No10"
    // the one of 3 March, or of 10 February for a position above 100. The range ends before the
    // first moment of the next month.
    const DatabaseConnection::Rows result = bed.database.connection().select(
        QStringLiteral("SELECT D.DatNr, D.NameNr, D.Datum FROM Dat D JOIN Namen N ON N.NameNr = D.NameNr "
                       "WHERE N.Name = :name AND N.Datei = :key AND D.Datum >= :first AND D.Datum < :next "
                       "ORDER BY D.Datum"),
        {{QStringLiteral(":name"), name},
         {QStringLiteral(":key"), key},
         {QStringLiteral(":first"), month + QStringLiteral("-01 00:00:00")},
         {QStringLiteral(":next"), month == QLatin1String("2026-02") ? QStringLiteral("2026-03-01 00:00:00")
                                                                     : QStringLiteral("2026-04-01 00:00:00")}});
    // Without a matching result there is no row to take the numbers from, so a mistyped name or
    // key stops here and is named.
    QVERIFY2(!result.isEmpty(), qPrintable(name + key + month));
    const QVariantList& row = result.first();
    // The plain name Tasks serves both engines, as SQLite also looks for a table in the attached
    // databases. The task takes its date from the result, so both fall into the same period.
    bed.database.connection().execute(
        QStringLiteral("INSERT INTO Tasks (DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum) "
                       "VALUES (:datNr, :pos, :nameNr, :task, '', :verdict, :millis, :datum)"),
        {{QStringLiteral(":datNr"), row.value(0)},
         {QStringLiteral(":pos"), pos},
         {QStringLiteral(":nameNr"), row.value(1)},
         {QStringLiteral(":task"), task},
         {QStringLiteral(":verdict"), verdict},
         {QStringLiteral(":millis"), millis},
         {QStringLiteral(":datum"), row.value(2).toString()}});
}

void TestClassReport::reportsPlayersOfThePeriod_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("exerciseName");
    QTest::addColumn<QStringList>("rows");
    for (const auto& [engineName, engine] : BothEngines) {
        const auto row = [engineName](const char* name) { return QByteArray(name) + ' ' + engineName; };
        // Anna's March scores 90, 70, 65 and 100 average 81.25; 60 and 80 in the period before
        // average 70, so her change is 11.25. Cleo played only in February and gets no row. The
        // capital names come before "anna".
        QTest::newRow(row("every exercise"))
            << engine << QString()
            << QStringList{"Anna 4 - 81.25 100 11.25 2026-03-31 -", "Ben 1 - 40.00 40 10.00 2026-03-05 -",
                           "anna 1 - 55.00 55 - 2026-03-01 -"};
        // "FractAdd-12 No5" contains "Add" as well, so a filter that looked for the text anywhere
        // would bring Ben in. Anna's change is now 75 - 70 = 5, as her Multiply result is left out
        // on this side of the comparison too.
        QTest::newRow(row("adding, not fraction adding"))
            << engine << QStringLiteral("Add")
            << QStringList{"Anna 3 - 75.00 90 5.00 2026-03-31 -", "anna 1 - 55.00 55 - 2026-03-01 -"};
        QTest::newRow(row("fraction adding"))
            << engine << QStringLiteral("FractAdd") << QStringList{"Ben 1 - 40.00 40 10.00 2026-03-05 -"};
        // Anna did play in February, but not this drill, so the filter must hold for the period
        // before as well and leave the change empty.
        QTest::newRow(row("no period before"))
            << engine << QStringLiteral("Multiply") << QStringList{"Anna 1 - 100.00 100 - 2026-03-10 -"};
        QTest::newRow(row("drill nobody played")) << engine << QStringLiteral("Divide") << QStringList{};
    }
}

void TestClassReport::reportsPlayersOfThePeriod() {
    QFETCH(Engine, engine);
    QFETCH(QString, exerciseName);
    QFETCH(QStringList, rows);
    ENGINE_BED(bed, engine);
    bed.open();
    fillClass(bed);
    QCOMPARE(describe(ClassReportQuery::report(bed.database.connection(), {March1, March31, exerciseName})), rows);
}

void TestClassReport::agreesWithPlainSql_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    for (const auto& [engineName, engine] : BothEngines) {
        QTest::newRow((QByteArray("March ") + engineName).constData()) << engine << March1 << March31;
        QTest::newRow((QByteArray("February ") + engineName).constData())
            << engine << QDate(2026, 2, 1) << QDate(2026, 2, 28);
    }
}

// Each player's figures, read one player at a time with plain statements, the period before
// computed from the length of the period.
void TestClassReport::agreesWithPlainSql() {
    QFETCH(Engine, engine);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    ENGINE_BED(bed, engine);
    bed.open();
    fillClass(bed);
    const QString first = from.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    // The end is the midnight after the last day and is itself excluded, which keeps a result of
    // 23:59:59 on the last day. Dates written as yyyy-MM-dd compare as text in order of time.
    const QString after = to.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    // daysTo leaves out one of the two end days, hence the + 1: 1 to 31 March gives 30 + 1 = 31
    // days, and 31 days before 1 March 2026 is 29 January.
    const QString before = from.addDays(-(from.daysTo(to) + 1)).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    const auto figures = [&bed](const QString& name, const QString& start, const QString& end) {
        return bed.database.connection()
            .select(QStringLiteral("SELECT COUNT(*), SUM(D.Score), MAX(D.Score), MAX(D.Datum) FROM Namen N, Dat D "
                                   "WHERE D.NameNr = N.NameNr AND N.Name = :name AND D.Datum >= :start "
                                   "AND D.Datum < :end"),
                    {{QStringLiteral(":name"), name}, {QStringLiteral(":start"), start}, {QStringLiteral(":end"), end}})
            .value(0);
    };
    QStringList expected;
    // Namen has a row for each pair of player and exercise, so Anna appears there twice; DISTINCT
    // asks for her once. The order by name is the one the report must return.
    for (const QVariantList& name :
         bed.database.connection().select(QStringLiteral("SELECT DISTINCT Name FROM Namen ORDER BY Name"))) {
        const QVariantList now = figures(name.value(0).toString(), first, after);
        // A player without a result in the period has no row in the report; skipping here also
        // keeps the division below from dividing by zero.
        if (now.value(0).toInt() == 0)
            continue;
        const QVariantList then = figures(name.value(0).toString(), before, first);
        const double average = now.value(1).toDouble() / now.value(0).toDouble();
        ClassReportRow row{
            name.value(0).toString(), now.value(0).toInt(), {}, average, now.value(2).toInt(), {}, {}, {}};
        // The change stays empty, not 0, when the player has nothing in the period before.
        if (then.value(0).toInt() > 0)
            row.change = average - then.value(1).toDouble() / then.value(0).toDouble();
        // The first ten characters of a time such as "2026-03-31 23:59:59" are its date.
        row.lastDrill = QDate::fromString(now.value(3).toString().left(10), Qt::ISODate);
        expected.append(describe(row));
    }
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(describe(ClassReportQuery::report(bed.database.connection(), {from, to, QString()})), expected);
}

void TestClassReport::emptyPeriods_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::newRow("before every result") << QDate(2025, 1, 1) << QDate(2025, 12, 31);
    // These 30 days follow 3 March to 1 April, which is full of results; results in the period
    // before alone must not produce a row.
    QTest::newRow("only the period before has results") << QDate(2026, 4, 2) << QDate(2026, 5, 1);
    QTest::newRow("end before start") << March31 << March1;
    // Default QDate values are invalid, and the report must answer them with no rows rather than
    // an error.
    QTest::newRow("no dates") << QDate() << QDate();
}

void TestClassReport::emptyPeriods() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    ResultsTestBed bed;
    bed.open();
    fillClass(bed);
    QVERIFY(ClassReportQuery::report(bed.database.connection(), {from, to, QString()}).isEmpty());
}

void TestClassReport::weakestFactsFromTheTaskRecord_data() {
    QTest::addColumn<Engine>("engine");
    for (const auto& [engineName, engine] : BothEngines)
        QTest::newRow(engineName) << engine;
}

void TestClassReport::weakestFactsFromTheTaskRecord() {
    QFETCH(Engine, engine);
    ENGINE_BED(bed, engine);
    bed.open();
    fillClass(bed);
    // Checked before and after the table is added, so that hasTaskRecord is seen to give both
    // answers.
    QVERIFY(!ClassReportQuery::hasTaskRecord(bed.database.connection()));
    addTaskRecord(bed);
    QVERIFY(ClassReportQuery::hasTaskRecord(bed.database.connection()));
    const QString add = QStringLiteral("Add-12 No10");
    const QString multiply = QStringLiteral("Multiply-10 No10");
    // Anna: 7*8 wrong twice (once in each drill), 6*7 late and 8*9 wrong once each, 6*7 the slower;
    // 3+4 once wrong but fastest, so it is fourth. 9*9 was wrong three times, but in February.
    addTask(bed, "Anna", add, 1, "7*8", "wrong", 4000);
    addTask(bed, "Anna", multiply, 1, "7*8", "wrong", 5000);
    addTask(bed, "Anna", add, 2, "6*7", "late", 9000);
    addTask(bed, "Anna", add, 3, "8*9", "wrong", 3000);
    addTask(bed, "Anna", add, 4, "8*9", "correct", 2000);
    addTask(bed, "Anna", add, 5, "3+4", "wrong", 1000);
    // The slowest answer of the period, but correct: time alone does not make a fact weak.
    addTask(bed, "Anna", add, 6, "5*5", "correct", 30000);
    // A skipped task is neither weak nor answered. Without it Anna has six tasks in the Add drill
    // and one in the Multiply drill, the 7 expected below.
    addTask(bed, "Anna", add, 7, "2*2", "skipped", 60000);
    // Positions above 100 put these three into February. Counted by mistake, 9*9 would lead the
    // list with three misses against two for 7*8.
    addTask(bed, "Anna", add, 101, "9*9", "wrong", 20000);
    addTask(bed, "Anna", add, 102, "9*9", "wrong", 20000);
    addTask(bed, "Anna", add, 103, "9*9", "late", 20000);
    // Ben: an unreduced fraction answer counts as weak; his correct answers name no fact.
    addTask(bed, "Ben", "FractAdd-12 No5", 1, "1/2+1/4", "unreduced", 7000);
    addTask(bed, "Ben", "FractAdd-12 No5", 2, "1_1/2+3/4", "correct", 8000);
    DatabaseConnection& connection = bed.database.connection();
    // Three facts are the most a row shows, so 3+4 is missing from Anna's. With a task record
    // present, anna's tasks are 0 and no longer empty.
    QCOMPARE(describe(ClassReportQuery::report(connection, {March1, March31, QString()})),
             (QStringList{"Anna 4 7 81.25 100 11.25 2026-03-31 7*8,6*7,8*9",
                          "Ben 1 2 40.00 40 10.00 2026-03-05 1/2+1/4", "anna 1 0 55.00 55 - 2026-03-01 -"}));
    // The filter takes the tasks of its drill only.
    QCOMPARE(describe(ClassReportQuery::report(connection, {March1, March31, QStringLiteral("Multiply")})),
             QStringList{"Anna 1 1 100.00 100 - 2026-03-10 7*8"});
}

void TestClassReport::sortsNumbersAsNumbers() {
    ClassReportModel model;
    // The values are chosen so that text order would be wrong: as text, "10" and "100" come before
    // "9", and "9.5" comes after "81.25".
    model.setRows({{"Anna", 9, {}, 81.25, 100, 11.25, QDate(2026, 3, 31), {}},
                   {"Ben", 10, {}, 9.5, 40, -3.0, QDate(2026, 3, 5), {}},
                   {"Cleo", 100, {}, {}, {}, {}, QDate(2026, 3, 9), {}}});
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Without this the proxy would sort by the display role, its default.
    proxy.setSortRole(ClassReportModel::SortRole);
    // Reads the player names in the proxy's present row order, so the result shows what the last
    // sort did.
    const auto column = [&proxy](int) {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.append(proxy.index(row, ClassReportModel::Player).data().toString());
        return names;
    };
    proxy.sort(ClassReportModel::Drills, Qt::AscendingOrder);
    QCOMPARE(column(ClassReportModel::Drills), (QStringList{"Anna", "Ben", "Cleo"}));
    proxy.sort(ClassReportModel::Average, Qt::DescendingOrder);
    QCOMPARE(column(ClassReportModel::Average), (QStringList{"Anna", "Ben", "Cleo"}));
    proxy.sort(ClassReportModel::Change, Qt::AscendingOrder);
    // Cleo's empty change sorts below every number, even Ben's -3, just as her empty average comes
    // last in descending order above.
    QCOMPARE(column(ClassReportModel::Change), (QStringList{"Cleo", "Ben", "Anna"}));
    proxy.sort(ClassReportModel::LastDrill, Qt::DescendingOrder);
    QCOMPARE(column(ClassReportModel::LastDrill), (QStringList{"Anna", "Cleo", "Ben"}));
}

void TestClassReport::exportsCsvWithFormulaGuard() {
    ResultsTestBed bed;
    // The bed is never opened; only its root folder is used, as a place for the file.
    const QString path = bed.root() + QStringLiteral("report.csv");
    // The first name begins like a spreadsheet formula, while the change of -4.5 begins with a
    // minus sign but is a real number. The comma in "Ben, jr." must not split the field.
    const QList<ClassReportRow> rows{{"=HYPERLINK(\"x\")", 3, 27, 72.5, 90, -4.5, QDate(2026, 3, 9), {"7*8", "13-5"}},
                                     {"Ben, jr.", 1, {}, {}, {}, {}, QDate(2026, 3, 1), {}}};
    QString error;
    QVERIFY2(ClassReportExport::save(
                 path,
                 {"Player", "Drills", "Tasks answered", "Average %", "Best %", "Change", "Last drill", "Weakest facts"},
                 rows, &error),
             qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // The name gets a leading apostrophe and the negative number does not. Facts are joined with
    // "; " and empty values become empty fields, so each line keeps its eight columns. The extra
    // parentheses stop the macro from splitting the list at its commas.
    QCOMPARE(readCsv(text),
             (QList<QStringList>{
                 {"Player", "Drills", "Tasks answered", "Average %", "Best %", "Change", "Last drill", "Weakest facts"},
                 {"'=HYPERLINK(\"x\")", "3", "27", "72.5", "90", "-4.5", "2026-03-09", "7*8; 13-5"},
                 {"Ben, jr.", "1", "", "", "", "", "2026-03-01", ""}}));
}

void TestClassReport::shortcutPeriods_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<ReportPeriod>("week");
    QTest::addColumn<ReportPeriod>("month");
    QTest::addColumn<ReportPeriod>("term");
    // A week runs from Monday to Sunday, so this Sunday closes the week that began on 31 January,
    // and the month ends on the 29th. The term is a different one from that of the week's first
    // day.
    QTest::newRow("a Sunday in February of a leap year")
        << QDate(2028, 2, 6) << ReportPeriod{QDate(2028, 1, 31), QDate(2028, 2, 6)}
        << ReportPeriod{QDate(2028, 2, 1), QDate(2028, 2, 29)} << ReportPeriod{QDate(2028, 2, 1), QDate(2028, 7, 31)};
    // Terms run from August to January and from February to July, so in January the start lies in
    // the year before.
    QTest::newRow("a Monday in January: the term began last August")
        << QDate(2026, 1, 5) << ReportPeriod{QDate(2026, 1, 5), QDate(2026, 1, 11)}
        << ReportPeriod{QDate(2026, 1, 1), QDate(2026, 1, 31)} << ReportPeriod{QDate(2025, 8, 1), QDate(2026, 1, 31)};
    // The week reaches into August, but month and term go by the given day alone and both end on
    // 31 July.
    QTest::newRow("the last day of July")
        << QDate(2026, 7, 31) << ReportPeriod{QDate(2026, 7, 27), QDate(2026, 8, 2)}
        << ReportPeriod{QDate(2026, 7, 1), QDate(2026, 7, 31)} << ReportPeriod{QDate(2026, 2, 1), QDate(2026, 7, 31)};
    // Here the week and the term both end in the next year, while the month stays in December.
    QTest::newRow("a week across the new year")
        << QDate(2026, 12, 31) << ReportPeriod{QDate(2026, 12, 28), QDate(2027, 1, 3)}
        << ReportPeriod{QDate(2026, 12, 1), QDate(2026, 12, 31)} << ReportPeriod{QDate(2026, 8, 1), QDate(2027, 1, 31)};
}

void TestClassReport::shortcutPeriods() {
    QFETCH(QDate, today);
    QFETCH(ReportPeriod, week);
    QFETCH(ReportPeriod, month);
    QFETCH(ReportPeriod, term);
    QCOMPARE(ReportPeriod::weekOf(today), week);
    QCOMPARE(ReportPeriod::monthOf(today), month);
    QCOMPARE(ReportPeriod::termOf(today), term);
}

// A QCoreApplication is enough, since the models used here need no window.
QTEST_GUILESS_MAIN(TestClassReport)
#include "tst_classreport.moc"
