#include "ResultsTestBed.h"
#include "results/ProgressSeriesBuilder.h"

#include <QTest>

// The series of the progress chart, read from a small database: Anna has seven results of
// "Add-12 No10" on seven days, Ben one, Cleo two; "anna" (another player) and Anna's results of
// another key must stay out of Anna's series.
class TestProgressSeries : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsSeries_data();
    void buildsSeries();
    void offersPlayersOfTheKey();
    void readsNoResultWithoutPercentage();

private:
    void record(const char* name, const char* key, int score, const QDateTime& at);

    std::unique_ptr<ResultsTestBed> m_bed;
};

namespace {

const QDate FirstDay(2026, 2, 1);

// A point as "date time score average", the average with one decimal.
QStringList describe(const ProgressSeries& series) {
    QStringList points;
    for (const ProgressPoint& point : series.points())
        points.append(point.recorded.toString(QStringLiteral("yyyy-MM-dd hh:mm")) + QLatin1Char(' ') +
                      QString::number(point.score) + QLatin1Char(' ') + QString::number(point.average, 'f', 1));
    return points;
}

} // namespace

void TestProgressSeries::record(const char* name, const char* key, int score, const QDateTime& at) {
    m_bed->clock.current = at;
    QVERIFY(m_bed->recorder.recordResult(QLatin1String(name), QLatin1String(key), score));
}

void TestProgressSeries::init() {
    m_bed = std::make_unique<ResultsTestBed>();
    m_bed->open();
    // Recorded out of order, so that the series is seen to follow the dates, not the record numbers.
    const int annaScores[] = {50, 70, 60, 90, 80, 100, 40};
    for (int day = 6; day >= 0; --day)
        record("Anna", "Add-12 No10", annaScores[day], QDateTime(FirstDay.addDays(day), QTime(9 + day, 5)));
    record("Ben", "Add-12 No10", 75, QDateTime(FirstDay.addDays(2), QTime(18, 0)));
    record("Cleo", "Add-12 No10", 90, QDateTime(FirstDay.addDays(3), QTime(8, 0)));
    record("Cleo", "Add-12 No10", 90, QDateTime(FirstDay.addDays(3), QTime(8, 0)));
    record("anna", "Add-12 No10", 10, QDateTime(FirstDay.addDays(1), QTime(12, 0)));
    record("Anna", "Sub-12 No10", 5, QDateTime(FirstDay.addDays(1), QTime(12, 0)));
}

void TestProgressSeries::cleanup() {
    m_bed.reset();
}

void TestProgressSeries::buildsSeries_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("maxPoints");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("stored");

    // The average grows over the first five results (1, 2, ... 5 of them), then moves along.
    QTest::newRow("dates, values, average at both edges")
        << "Anna"
        << "Add-12 No10" << ProgressSeriesBuilder::MaxPoints
        << QStringList{"2026-02-01 09:05 50 50.0", "2026-02-02 10:05 70 60.0", "2026-02-03 11:05 60 60.0",
                       "2026-02-04 12:05 90 67.5", "2026-02-05 13:05 80 70.0", "2026-02-06 14:05 100 80.0",
                       "2026-02-07 15:05 40 74.0"}
        << 5 << 6 << 7;
    QTest::newRow("only the most recent results, averaged among themselves")
        << "Anna"
        << "Add-12 No10" << 3
        << QStringList{"2026-02-05 13:05 80 80.0", "2026-02-06 14:05 100 90.0", "2026-02-07 15:05 40 73.3"} << 1 << 2
        << 7;
    QTest::newRow("a player with one result")
        << "Ben"
        << "Add-12 No10" << ProgressSeriesBuilder::MaxPoints << QStringList{"2026-02-03 18:00 75 75.0"} << 0 << 0 << 1;
    // Of equal percentages the most recent is the best.
    QTest::newRow("two results in the same minute")
        << "Cleo"
        << "Add-12 No10" << ProgressSeriesBuilder::MaxPoints
        << QStringList{"2026-02-04 08:00 90 90.0", "2026-02-04 08:00 90 90.0"} << 1 << 1 << 2;
    QTest::newRow("names are told apart by case")
        << "anna"
        << "Add-12 No10" << ProgressSeriesBuilder::MaxPoints << QStringList{"2026-02-02 12:00 10 10.0"} << 0 << 0 << 1;
    QTest::newRow("a key with no results")
        << "Anna"
        << "Mul-12 No10" << ProgressSeriesBuilder::MaxPoints << QStringList{} << -1 << -1 << 0;
    QTest::newRow("a player with no results of the key")
        << "Ben"
        << "Sub-12 No10" << ProgressSeriesBuilder::MaxPoints << QStringList{} << -1 << -1 << 0;
}

void TestProgressSeries::buildsSeries() {
    QFETCH(QString, player);
    QFETCH(QString, key);
    QFETCH(int, maxPoints);
    QFETCH(QStringList, points);
    QFETCH(int, best);
    QFETCH(int, latest);
    QFETCH(int, stored);

    const ProgressSeries series = ProgressSeriesBuilder::load(m_bed->database.connection(), player, key, maxPoints);

    QCOMPARE(describe(series), points);
    QCOMPARE(series.bestIndex(), best);
    QCOMPARE(series.latestIndex(), latest);
    QCOMPARE(series.storedCount(), stored);
    QCOMPARE(series.player(), player);
    QCOMPARE(series.exerciseKey(), key);
}

void TestProgressSeries::offersPlayersOfTheKey() {
    QCOMPARE(ProgressSeriesBuilder::playersOf(m_bed->database.connection(), QStringLiteral("Add-12 No10")),
             (QStringList{"Anna", "Ben", "Cleo", "anna"}));
    QCOMPARE(ProgressSeriesBuilder::playersOf(m_bed->database.connection(), QStringLiteral("Sub-12 No10")),
             QStringList{"Anna"});
    QCOMPARE(ProgressSeriesBuilder::playersOf(m_bed->database.connection(), QStringLiteral("Mul-12 No10")),
             QStringList{});
}

void TestProgressSeries::readsNoResultWithoutPercentage() {
    // A row without a percentage (an old table allows it) has no place on the chart.
    m_bed->database.connection().execute(
        QStringLiteral("UPDATE Dat SET Score = NULL WHERE Datum = '2026-02-07 15:05:00'"));
    const ProgressSeries series = ProgressSeriesBuilder::load(m_bed->database.connection(), QStringLiteral("Anna"),
                                                              QStringLiteral("Add-12 No10"));
    QCOMPARE(series.points().size(), 6);
    QCOMPARE(series.points().last().score, 100);
}

QTEST_GUILESS_MAIN(TestProgressSeries)
#include "tst_progressseries.moc"
