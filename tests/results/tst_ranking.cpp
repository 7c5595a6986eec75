/*
 * Checks how stored results become a ranking: the query that picks one exercise key within dates
 * and numbers the rows, the list of keys, the item model that shows the rows, and the index the
 * query reads. Tests that need data open their own bed and fill it through record, which sets the
 * bed's clock before each recording, so expected values rest on fixed dates. Two more tests format
 * dates without a store. The last one puts an old index form in place, then closes and reopens the
 * same bed to see it rebuilt.
 */
#include "ResultsTestBed.h"
#include "results/RankingModel.h"
#include "results/RankingQuery.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

class TestRanking : public QObject {
    Q_OBJECT

private slots:
    void ranksOneKeyWithinDates_data();
    void ranksOneKeyWithinDates();
    void equalScoresGetConsecutiveRanks();
    void listsEveryKeyOnceInOrder();
    void modelShowsRanking();
    void formatsDatesInEnglishWhateverTheLocale();
    void formatsEveryDayAsTheCLocale_data();
    void formatsEveryDayAsTheCLocale();
    void oldIndexFormIsRebuiltOnOpening();

private:
    // A recording is "name|key|percentage|yyyy-MM-dd HH:mm:ss".
    static void record(ResultsTestBed& bed, const QStringList& recordings);
};

// The date of a result comes from the bed's clock, so the clock is set before recording. A
// recording needs all four parts and a name without "|": "Ben|Add-12 No10|95|2026-03-02 11:00:00"
// stores 95 for Ben at 11:00.
void TestRanking::record(ResultsTestBed& bed, const QStringList& recordings) {
    for (const QString& recording : recordings) {
        const QStringList parts = recording.split(QLatin1Char('|'));
        bed.clock.current = QDateTime::fromString(parts.at(3), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(bed.recorder.recordResult(parts.at(0), parts.at(1), parts.at(2).toInt()) > 0);
    }
}

void TestRanking::ranksOneKeyWithinDates_data() {
    QTest::addColumn<QStringList>("recordings");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("ranking"); // rank name score

    // A fixed day plays the part of today, so the rows are the same whenever the test runs.
    const QDate today(2026, 3, 5);
    // Cleo has the highest score, 100, but under another key that merely begins alike, so she must
    // not appear. Anna appears twice because results are ranked, not players: 85 is rank 2 and 70
    // is rank 4.
    const QStringList mixed{"Anna|Add-12 No10|70|2026-03-01 10:00:00", "Ben|Add-12 No10|95|2026-03-02 11:00:00",
                            "Cleo|Add-12 T10sec No10|100|2026-03-02 12:00:00",
                            "Dora|Add-12 No10|80|2026-03-03 09:30:00", "Anna|Add-12 No10|85|2026-03-04 08:00:00"};
    QTest::newRow("best first, only the key") << mixed << today.addDays(-60) << today.addDays(1)
                                              << QStringList{"1 Ben 95", "2 Anna 85", "3 Dora 80", "4 Anna 70"};

    // Times on both sides of midnight, with Ben exactly on it. Either limit means the midnight
    // that begins its day and includes that moment. An end date of 2026-03-05 still takes Ben at
    // 00:00:00 but not Cleo at 14:30; a start date of 2026-03-05 takes Ben but not Anna, one
    // second earlier. To show a whole day, the end date must therefore be the day after.
    const QStringList aroundToday{"Anna|Add-12 No10|60|2026-03-04 23:59:59", "Ben|Add-12 No10|90|2026-03-05 00:00:00",
                                  "Cleo|Add-12 No10|80|2026-03-05 14:30:00"};
    QTest::newRow("end date tomorrow includes all of today")
        << aroundToday << today.addDays(-60) << today.addDays(1) << QStringList{"1 Ben 90", "2 Cleo 80", "3 Anna 60"};
    QTest::newRow("end date today hides today's results after midnight")
        << aroundToday << today.addDays(-60) << today << QStringList{"1 Ben 90", "2 Anna 60"};
    QTest::newRow("start date counts from its midnight")
        << aroundToday << today << today.addDays(1) << QStringList{"1 Ben 90", "2 Cleo 80"};
    QTest::newRow("range before every result")
        << aroundToday << QDate(2025, 1, 1) << QDate(2025, 12, 31) << QStringList{};
    // The result lies within the dates and its key differs only at the end, No5 instead of No10,
    // so this shows that the key is compared as a whole.
    QTest::newRow("key nobody played") << QStringList{"Anna|Add-12 No5|60|2026-03-04 10:00:00"} << today.addDays(-60)
                                       << today.addDays(1) << QStringList{};
}

void TestRanking::ranksOneKeyWithinDates() {
    QFETCH(QStringList, recordings);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, ranking);

    ResultsTestBed bed;
    bed.open();
    record(bed, recordings);
    QStringList shown;
    // The second arg fills the places of name and score in one pass, so a name that itself
    // contained "%3" would be left as it is.
    for (const RankingRow& row : RankingQuery::rank(bed.database.connection(), QStringLiteral("Add-12 No10"), from, to))
        shown.append(QStringLiteral("%1 %2 %3").arg(row.rank).arg(row.name, row.score.toString()));
    QCOMPARE(shown, ranking);
}

// Equal percentages do not share a rank: Ben has 1, and the two results of 80 have 2 and 3. Which
// of Anna and Cleo comes first is left open, so their names are sorted before they are compared.
void TestRanking::equalScoresGetConsecutiveRanks() {
    ResultsTestBed bed;
    bed.open();
    record(bed, {"Anna|Add-12 No10|80|2026-03-01 10:00:00", "Ben|Add-12 No10|90|2026-03-02 10:00:00",
                 "Cleo|Add-12 No10|80|2026-03-03 10:00:00"});
    const QList<RankingRow> rows = RankingQuery::rank(bed.database.connection(), QStringLiteral("Add-12 No10"),
                                                      QDate(2026, 1, 1), QDate(2026, 4, 1));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).name, QStringLiteral("Ben"));
    QCOMPARE(rows.at(1).rank, 2);
    QCOMPARE(rows.at(2).rank, 3);
    QCOMPARE(rows.at(1).score.toInt(), 80);
    QCOMPARE(rows.at(2).score.toInt(), 80);
    QStringList tied{rows.at(1).name, rows.at(2).name};
    tied.sort();
    QCOMPARE(tied, (QStringList{QStringLiteral("Anna"), QStringLiteral("Cleo")}));
}

void TestRanking::listsEveryKeyOnceInOrder() {
    ResultsTestBed bed;
    bed.open();
    // A new store gives an empty list, not an error.
    QVERIFY(RankingQuery::exerciseList(bed.database.connection()).isEmpty());
    record(bed, {"Anna|Sub-12 No10|80|2026-03-01 10:00:00", "Ben|Add-12 No10|90|2026-03-02 10:00:00",
                 "Anna|Add-12 No10|80|2026-03-03 10:00:00", "Cleo|Add-12 T10sec No10|80|2026-03-03 10:00:00"});
    // Two players have Add-12 No10, but it is listed once. The order is that of the text, where N
    // comes before T, and not that of recording, where Sub-12 No10 came first.
    QCOMPARE(RankingQuery::exerciseList(bed.database.connection()),
             (QStringList{QStringLiteral("Add-12 No10"), QStringLiteral("Add-12 T10sec No10"),
                          QStringLiteral("Sub-12 No10")}));
}

void TestRanking::modelShowsRanking() {
    ResultsTestBed bed;
    bed.open();
    record(bed, {"Anna|Add-12 No10|80|2001-03-05 14:30:00", "Ben|Add-12 No10|90|2001-03-06 08:05:59"});

    RankingModel model;
    // From here on the tester follows the model's signals and fails the test when, for instance,
    // rows change without being announced. It is attached before load, so that filling the model
    // and the failed load at the end are both watched.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.load(bed.database.connection(), QStringLiteral("Add-12 No10"), QDate(2001, 3, 1), QDate(2001, 3, 7));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 4);
    const auto shown = [&](int row, int column) { return model.index(row, column).data().toString(); };
    QCOMPARE(shown(0, RankingModel::Rank), QStringLiteral("1"));
    QCOMPARE(shown(0, RankingModel::Name), QStringLiteral("Ben"));
    QCOMPARE(shown(0, RankingModel::Score), QStringLiteral("90"));
    // Seconds are cut off, not rounded: 08:05:59 is shown as 08:05.
    QCOMPARE(shown(0, RankingModel::Recorded), QStringLiteral("Tue, 06. Mar. 2001  08:05"));
    QCOMPARE(shown(1, RankingModel::Recorded), QStringLiteral("Mon, 05. Mar. 2001  14:30"));
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));

    // The titles start out in German and can be replaced from outside. A change has to be
    // announced, or a view would go on showing the old title.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Rang"));
    QSignalSpy headerChanges(&model, &QAbstractItemModel::headerDataChanged);
    QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Rank")));
    QCOMPARE(headerChanges.size(), 1);
    QCOMPARE(model.titles().first(), QStringLiteral("Rank"));

    // A failed query leaves the grid empty rather than showing the previous key's ranking.
    bed.database.connection().execute(QStringLiteral("DROP TABLE Dat"));
    // The exception must reach the caller, and the two rows loaded above must be gone all the
    // same.
    QVERIFY_THROWS_EXCEPTION(EngineError, model.load(bed.database.connection(), QStringLiteral("Add-12 No10"),
                                                     QDate(2001, 3, 1), QDate(2001, 3, 7)));
    QCOMPARE(model.rowCount(), 0);
}

void TestRanking::formatsDatesInEnglishWhateverTheLocale() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = RankingModel::formatRecorded(QDate(2001, 3, 5), QTime(14, 30, 59));
    // The default locale belongs to the whole process. It is put back before the comparison,
    // because a failing QCOMPARE returns at once and would leave the tests after this one with
    // German dates.
    QLocale::setDefault(saved);
    QCOMPARE(text, QStringLiteral("Mon, 05. Mar. 2001  14:30"));
}

// 731 is the 366 days of the leap year 2024 plus the 365 of 2025. The 14 days run across New Year
// to 7 January 2000, the 5 days from 26 February to 2 March of the year 7, which has no leap day,
// and the 4 days up to 31 December 9999.
void TestRanking::formatsEveryDayAsTheCLocale_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("days");
    QTest::newRow("every day of 2024 and 2025") << QDate(2024, 1, 1) << 731;
    QTest::newRow("around 2000") << QDate(1999, 12, 25) << 14;
    QTest::newRow("years of fewer digits") << QDate(7, 2, 26) << 5;
    QTest::newRow("last stored year") << QDate(9999, 12, 28) << 4;
}

// The dates are written by hand; the C locale's formatter with the same pattern is the reference.
void TestRanking::formatsEveryDayAsTheCLocale() {
    QFETCH(QDate, first);
    QFETCH(int, days);
    const QLocale c = QLocale::c();
    const QTime times[] = {QTime(0, 0), QTime(9, 5, 59), QTime(23, 59, 59)};
    for (int day = 0; day < days; ++day) {
        const QDate date = first.addDays(day);
        // The times take turns: day 0 gets 00:00, day 1 09:05:59, day 2 23:59:59, day 3 00:00
        // again. This covers hours of one digit, and seconds that must be dropped without moving
        // the minute or the day on.
        const QTime time = times[day % 3];
        QCOMPARE(RankingModel::formatRecorded(date, time), c.toString(date, QStringLiteral("ddd, dd. MMM. yyyy")) +
                                                               QStringLiteral("  ") +
                                                               c.toString(time, QStringLiteral("hh:mm")));
    }
    // Without a valid date the text is empty, even though the time is valid.
    QCOMPARE(RankingModel::formatRecorded(QDate(), QTime(10, 0)), QString());
}

// A Dat.DB from an older program has the NameNr index on (NameNr, Datum) only. Opening it for
// writing rebuilds the index with the percentage, under its name; every row stays, the ranking is
// the same, and the ranking then reads the percentage from the index alone.
void TestRanking::oldIndexFormIsRebuiltOnOpening() {
    ResultsTestBed bed;
    bed.open();
    record(bed, {"Anna|Add-12 No10|80|2026-03-01 10:00:00", "Ben|Add-12 No10|90|2026-03-02 10:00:00",
                 "Cleo|Add-12 No10|80|2026-03-03 10:00:00", "Anna|Sub-12 No10|70|2026-03-03 11:00:00",
                 "Dora|Add-12 No10|100|2025-12-31 23:00:00"});
    DatabaseConnection& old = bed.database.connection();
    // A result without percentage, under the only pair Ben has. It shows that the rebuild copes
    // with NULL in the field it adds to the index.
    old.execute(QStringLiteral("INSERT INTO DatFile.Dat (DatNr, NameNr, Datum, Score) "
                               "SELECT 100, NameNr, '2026-03-04 12:00:00', NULL FROM Namen WHERE Name = 'Ben'"));
    // The old form has the same name as the new one, so only the list of fields tells the two
    // apart.
    old.execute(QStringLiteral("DROP INDEX DatFile.NameNr"));
    old.execute(QStringLiteral("CREATE INDEX DatFile.NameNr ON Dat (NameNr, Datum)"));
    const QString allRows = QStringLiteral("SELECT DatNr, NameNr, Datum, Score FROM DatFile.Dat ORDER BY DatNr");
    // One row comes back per field of the index, and seqno is its position. The order counts: the
    // ranking looks up NameNr first, then a range of Datum, so Score has to come last.
    const QString indexFields =
        QStringLiteral("SELECT name FROM pragma_index_info('NameNr', 'DatFile') ORDER BY seqno");
    // Asks bed for the connection at each call, so the same lambda serves before the bed is closed
    // and after it is opened again.
    const auto ranking = [&] {
        QStringList shown;
        for (const RankingRow& row : RankingQuery::rank(bed.database.connection(), QStringLiteral("Add-12 No10"),
                                                        QDate(2026, 1, 1), QDate(2026, 4, 1)))
            shown.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(row.rank)
                             .arg(row.name, row.score.isNull() ? QStringLiteral("null") : row.score.toString(),
                                  RankingModel::formatRecorded(row.recordedDay, row.recordedTime)));
        return shown;
    };
    const QStringList rowsBefore = bed.rows(allRows);
    const QStringList rankingBefore = ranking();
    QCOMPARE(bed.rows(indexFields), (QStringList{"NameNr", "Datum"}));
    // Ben's 90, the 80s of Anna and Cleo, and Ben's result without percentage. Dora's result is
    // older than the start date, and Anna's other one has another key.
    QCOMPARE(rankingBefore.size(), 4);
    bed.database.close();

    bed.open();
    QCOMPARE(bed.rows(indexFields), (QStringList{"NameNr", "Datum", "Score"}));
    QCOMPARE(bed.rows(allRows), rowsBefore);
    // The texts hold rank, name and date, so this also compares the order of the two results of 80
    // and the place of the row shown as null.
    QCOMPARE(ranking(), rankingBefore);
    // The new form must take the place of the old one; an index left over beside it would raise
    // the count.
    QCOMPARE(bed.scalar(QStringLiteral("SELECT COUNT(*) FROM DatFile.sqlite_master WHERE type = 'index'")), 3);
    // SQLite writes COVERING INDEX when the index alone answers the query. With NameNr, Datum and
    // Score in it that is so; with the old two fields, Score would have to be fetched from the
    // table row by row. The statement is written out here, so it does not follow a change made in
    // RankingQuery.
    const QString plan =
        bed.rows(QStringLiteral("EXPLAIN QUERY PLAN SELECT N.Name, D.Score, D.Datum FROM Namen N JOIN Dat D "
                                "ON N.NameNr = D.NameNr WHERE (N.Datei = 'Add-12 No10') AND "
                                "(D.Datum >= '2026-01-01 00:00:00') AND (D.Datum <= '2026-04-01 00:00:00') "
                                "ORDER BY D.Score DESC"))
            .join(QLatin1Char('\n'));
    QVERIFY2(plan.contains(QStringLiteral("COVERING INDEX NameNr")), qPrintable(plan));

    // A second opening finds the new form and changes nothing.
    bed.database.close();
    bed.open();
    QCOMPARE(bed.rows(indexFields), (QStringList{"NameNr", "Datum", "Score"}));
    QCOMPARE(bed.rows(allRows), rowsBefore);
}

QTEST_GUILESS_MAIN(TestRanking)
#include "tst_ranking.moc"
