/*
 * Records results through a ResultsStore and checks the names that knownNames() returns
 * afterwards. Two of the three tests run once for each engine in BothEngines, with the expected
 * list or the state of the database taken from their data function; the third moves a single store
 * from one folder to another. Each test settles the store on a folder first, and each requires at
 * its end that no dialog message appeared along the way.
 */
#include "ResultsTestBed.h"
#include "results/ResultsStore.h"

#include <QTest>

// The names the name prompt of a drill offers: those stored in the database the program has open.
class TestKnownNames : public QObject {
    Q_OBJECT

private slots:
    void storedNamesAreOfferedOnce_data();
    void storedNamesAreOfferedOnce();
    void namesComeFromTheOpenDatabaseOnly();
    void unreadableDatabaseOffersNothingSilently_data();
    void unreadableDatabaseOffersNothingSilently();
};

// The expected lists fix the order as well as the content: sorted without regard to case, and
// spellings that differ only in case by character code. So anna, Zoe, ANNA, Anna comes back as
// ANNA, Anna, anna, Zoe, while a plain comparison of codes would put anna behind Zoe.
void TestKnownNames::storedNamesAreOfferedOnce_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QStringList>("recordings"); // name|exercise key
    QTest::addColumn<QStringList>("offered");
    for (const auto& [engineName, engine] : BothEngines) {
        QTest::addRow("%s, nothing stored", engineName) << engine << QStringList{} << QStringList{};
        QTest::addRow("%s, one name in several exercises", engineName)
            << engine
            << QStringList{"Bert|Add-12 No10", "Anna|Add-12 No10", "Anna|Subtract-12 No10", "Anna|Add-12 No10"}
            << QStringList{"Anna", "Bert"};
        // Names that differ in case are different players; each is offered, side by side.
        QTest::addRow("%s, one name in three spellings", engineName)
            << engine << QStringList{"anna|Add-12 No10", "Zoe|Add-12 No10", "ANNA|Add-12 No10", "Anna|Add-12 No10"}
            << QStringList{"ANNA", "Anna", "anna", "Zoe"};
    }
}

void TestKnownNames::storedNamesAreOfferedOnce() {
    QFETCH(Engine, engine);
    QFETCH(QStringList, recordings);
    QFETCH(QStringList, offered);
    ENGINE_BED(bed, engine)
    ResultsStore store(bed.messages, bed.random, bed.texts, bed.clock, bed.root());
    store.settle(bed.location());
    QVERIFY(store.open());
    for (const QString& recording : recordings) {
        // Only the first two parts are used, so neither a name nor a key in the data may contain a
        // '|'.
        const QStringList parts = recording.split(QLatin1Char('|'));
        store.RecordResult(parts.at(0), parts.at(1), 80);
    }
    QCOMPARE(store.knownNames(), offered);
    QVERIFY(bed.dialogs.messages.isEmpty());
}

void TestKnownNames::namesComeFromTheOpenDatabaseOnly() {
    ResultsTestBed first;
    ResultsTestBed second;
    ResultsStore store(first.messages, first.random, first.texts, first.clock, first.root());
    store.settle(first.root());
    QVERIFY(store.open());
    store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);

    // The results folder of another class.
    store.close();
    store.setDataRoot(second.root());
    QVERIFY(store.open());
    // The same store object goes on with the second folder, so a name remembered from the first
    // one, here Anna, would show up in this list.
    QCOMPARE(store.knownNames(), QStringList());
    store.RecordResult(QStringLiteral("Bert"), QStringLiteral("Add-12 No10"), 80);
    QCOMPARE(store.knownNames(), QStringList{QStringLiteral("Bert")});
    QVERIFY(first.dialogs.messages.isEmpty());
}

void TestKnownNames::unreadableDatabaseOffersNothingSilently_data() {
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<bool>("opened");
    for (const auto& [engineName, engine] : BothEngines) {
        QTest::addRow("%s, not open", engineName) << engine << false;
        QTest::addRow("%s, names table gone", engineName) << engine << true;
    }
}

void TestKnownNames::unreadableDatabaseOffersNothingSilently() {
    QFETCH(Engine, engine);
    QFETCH(bool, opened);
    ENGINE_BED(bed, engine)
    ResultsStore store(bed.messages, bed.random, bed.texts, bed.clock, bed.root());
    store.settle(bed.location());
    if (opened) {
        QVERIFY(store.open());
        store.RecordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 80);
        // Dropped after Anna was recorded, so the empty list expected below cannot come from a
        // table that merely had no rows.
        store.database().connection().execute(QStringLiteral("DROP TABLE Namen"));
    }
    QCOMPARE(store.knownNames(), QStringList());
    QVERIFY(bed.dialogs.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestKnownNames)
#include "tst_knownnames.moc"
