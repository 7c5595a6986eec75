/*
 * Runs SqliteRowReader against a small table in a SQLite file and checks three things: the values
 * it hands to its visitor, the locks it leaves behind and the error codes it returns. Before each
 * test init() builds a new database and opens the connection "reader" on it; cleanup() drops that
 * connection and any other the test opened. The values are measured against a QSqlQuery running
 * the same statement on the same connection. For locks and busy errors a second connection,
 * "writer", works on the same file.
 */
#include "TestFolder.h"
#include "results/store/SqliteRowReader.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <stdexcept>

// The exports read SQLite's rows on the connection's own handle instead of through QSqlQuery: the
// values must be the ones QSqlQuery gives, and no way out of a read may leave its lock behind.
class TestSqliteRowReader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valuesAsQSqlQueryGivesThem_data();
    void valuesAsQSqlQueryGivesThem();
    void aVisitorThatThrowsLeavesNoLock();
    void errorsCarrySqlitesCode();

private:
    QSqlDatabase open(const QString& name);

    TestFolder m_folder;
    QString m_file;
    QSqlDatabase m_db;
};

QSqlDatabase TestSqliteRowReader::open(const QString& name) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(m_file);
    // A blocked statement gives up after 30 ms instead of Qt's default of several seconds, so the
    // busy test ends quickly.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30"));
    db.open();
    return db;
}

void TestSqliteRowReader::init() {
    // Static, so it counts on through the whole run: reader-1.db, reader-2.db and so on. All tests
    // share one folder, and CREATE TABLE would fail on a file that already holds t.
    static int serial = 0;
    m_file = m_folder.file(QStringLiteral("reader-%1.db").arg(++serial));
    m_db = open(QStringLiteral("reader"));
    QVERIFY(m_db.isOpen());
    QSqlQuery query(m_db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (n INTEGER, s TEXT, d TEXT, x INTEGER)")));
    // The rows cover SQLite's storage classes, which belong to the value and not to the column:
    // 2.5 stays a float and 'seven' a text in INTEGER columns, 7 becomes the text '7' in a TEXT
    // column, and x'41' stays a blob. 9007199254740993 is 2^53 + 1, which a double cannot hold.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (1, 'Anna', '2026-03-05 09:00:00', 90), "
                                      "(9007199254740993, 'Jürg \"J\", 😀', '', NULL), (-4, NULL, 'x', 0), "
                                      "(2.5, 7, x'41', 'seven')")));
}

void TestSqliteRowReader::cleanup() {
    m_db.close();
    // The member is a handle to the connection too. It must be emptied before removeDatabase(), or
    // Qt warns that the connection is still in use.
    m_db = QSqlDatabase();
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

void TestSqliteRowReader::valuesAsQSqlQueryGivesThem_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("bound");
    QTest::newRow("every row") << "SELECT n, s, d, x FROM t ORDER BY rowid" << QVariant();
    // Matches the rows with 1, 9007199254740993 and 2.5; the row with -4 drops out.
    QTest::newRow("bound number") << "SELECT n, s, d, x FROM t WHERE n > :value" << QVariant(0);
    QTest::newRow("bound text") << "SELECT n, s FROM t WHERE s = :value" << QVariant(QStringLiteral("Jürg \"J\", 😀"));
    // In SQL a comparison with NULL is not true even for NULL itself, so the second row, whose x
    // is NULL, is not found either.
    QTest::newRow("bound null matches nothing") << "SELECT n FROM t WHERE x = :value" << QVariant();
}

void TestSqliteRowReader::valuesAsQSqlQueryGivesThem() {
    QFETCH(QString, sql);
    QFETCH(QVariant, bound);
    // Passed to run() even for the statement without :value, while the query below binds only
    // where the placeholder occurs. A binding with no place in the statement must not make the
    // read fail.
    const SqliteRowReader::Bindings values{{QStringLiteral(":value"), bound}};
    QList<QVariantList> expected;
    QSqlQuery query(m_db);
    QVERIFY(query.prepare(sql));
    if (sql.contains(QLatin1String(":value")))
        query.bindValue(QStringLiteral(":value"), bound);
    QVERIFY(query.exec());
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column)
            row.append(query.value(column));
        expected.append(row);
    }
    // Resets the query's statement, so that it holds no read open while the reader runs on the
    // same connection.
    query.finish();
    QList<QVariantList> read;
    // Differences are gathered here and compared after the read, because a failing QCOMPARE inside
    // the visitor would return from the visitor only.
    QStringList mismatches;
    QVERIFY(!SqliteRowReader::run(m_db, sql, values, [&](const SqliteRowReader::Row& row) {
                 QVariantList fields;
                 for (int column = 0; column < row.count(); ++column) {
                     const QVariant value = row.value(column);
                     fields.append(value);
                     // Read without a QVariant: an integer as such, a text as its bytes.
                     const bool isNumber = value.typeId() == QMetaType::LongLong;
                     const std::optional<qint64> number = row.wholeNumber(column);
                     const std::optional<QByteArrayView> text = row.storedText(column);
                     if (row.isNull(column) != value.isNull() || number.has_value() != isNumber ||
                         (number && *number != value.toLongLong()) ||
                         (text && (value.typeId() != QMetaType::QString || QString::fromUtf8(*text) != value)))
                         mismatches.append(QStringLiteral("row %1 column %2").arg(read.size()).arg(column));
                 }
                 read.append(fields);
             }).isValid());
    QCOMPARE(mismatches, QStringList());
    // Checked first, since the loop below uses the reader's row numbers to index the expected
    // rows.
    QCOMPARE(read.size(), expected.size());
    for (qsizetype row = 0; row < read.size(); ++row)
        for (qsizetype column = 0; column < read.at(row).size(); ++column) {
            const QVariant got = read.at(row).at(column);
            const QVariant want = expected.at(row).at(column);
            QCOMPARE(got.isNull(), want.isNull());
            QCOMPARE(got.toString(), want.toString());
            // Catches a detour through double, which would turn 9007199254740993 into
            // 9007199254740992.
            QCOMPARE(got.toLongLong(), want.toLongLong());
        }
}

// A read that ends by an exception finishes its statement: another connection can write at once.
void TestSqliteRowReader::aVisitorThatThrowsLeavesNoLock() {
    bool thrown = false;
    try {
        SqliteRowReader::run(m_db, QStringLiteral("SELECT n FROM t"), {},
                             [](const SqliteRowReader::Row&) { throw std::runtime_error("stop"); });
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QSqlDatabase writer = open(QStringLiteral("writer"));
    QSqlQuery write(writer);
    QVERIFY2(write.exec(QStringLiteral("BEGIN IMMEDIATE")), qPrintable(write.lastError().text()));
    QVERIFY2(write.exec(QStringLiteral("INSERT INTO t VALUES (5, 'Ben', '', 1)")),
             qPrintable(write.lastError().text()));
    // The commit is the telling step. With SQLite's default rollback journal, BEGIN IMMEDIATE
    // succeeds beside a reader, but COMMIT needs the file to itself and would report busy if the
    // read were still open.
    QVERIFY2(write.exec(QStringLiteral("COMMIT")), qPrintable(write.lastError().text()));
}

// A busy database and a statement SQLite cannot run come back with SQLite's own code, which the
// storage layer turns into its engine errors (5 is "locked by another user").
void TestSqliteRowReader::errorsCarrySqlitesCode() {
    QSqlDatabase writer = open(QStringLiteral("writer"));
    QSqlQuery write(writer);
    QVERIFY(write.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    const QSqlError busy = SqliteRowReader::run(m_db, QStringLiteral("SELECT n FROM t"), {}, {});
    // SQLite's extended codes keep the primary code in the low byte, so for instance 261 & 0xff is
    // 5 as well.
    QCOMPARE(busy.nativeErrorCode().toInt() & 0xff, 5);
    // Lifts the lock, so that the next error comes from the missing table and not from a busy
    // file.
    QVERIFY(write.exec(QStringLiteral("ROLLBACK")));
    const QSqlError wrong = SqliteRowReader::run(m_db, QStringLiteral("SELECT n FROM nowhere"), {}, {});
    QVERIFY(wrong.isValid());
    QCOMPARE(wrong.nativeErrorCode().toInt(), 1);
    // Code 1 is SQLite's general error; only the text shows that the missing table caused it.
    QVERIFY2(wrong.databaseText().contains(QLatin1String("nowhere")), qPrintable(wrong.databaseText()));
}

QTEST_GUILESS_MAIN(TestSqliteRowReader)
#include "tst_sqliterowreader.moc"
