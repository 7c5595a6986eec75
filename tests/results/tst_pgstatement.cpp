/*
 * Checks how SQL with named placeholders is rewritten to numbered ones, and how such statements
 * behave on a running PostgreSQL server. The rewriting test needs no server; the others share one
 * connection, opened in initTestCase, and skip themselves when it is missing. Those that need a
 * table recreate a temporary one named kept on that connection, so they don't depend on each
 * other's leftovers. Values go in as bindings and come back through select or selectEach, and
 * failures are caught as EngineError.
 */
#include "TestServer.h"
#include "results/store/DatabaseConnection.h"
#include "results/store/NumberedPlaceholders.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/ServerAddress.h"

#include <QScopeGuard>
#include <QTest>
#include <memory>

// Statements on a results server: values travel as parameters, never in the SQL text, and come back
// as they went in; rows read with the types the store expects (a date and time as the stored text);
// a failed statement keeps the server's SQLSTATE, and a failed write leaves the session usable.
class TestPgStatement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void numbersNamedPlaceholders_data();
    void numbersNamedPlaceholders();
    void valuesComeBackAsTheyWentIn_data();
    void valuesComeBackAsTheyWentIn();
    void theServerSeesNoValueInTheText();
    void errorsKeepTheirSqlState_data();
    void errorsKeepTheirSqlState();
    void aFailedWriteRollsBackAndTheSessionGoesOn();

private:
    std::unique_ptr<TestServerDatabase> m_server;
    std::unique_ptr<DatabaseConnection> m_connection;
};

// Without a socket folder both pointers stay null. The tests that need a server look at
// m_connection and skip, while numbersNamedPlaceholders still runs.
void TestPgStatement::initTestCase() {
    if (TestServer::socketFolder().isEmpty())
        return;
    m_server = std::make_unique<TestServerDatabase>();
    QVERIFY2(m_server->error().isEmpty(), qPrintable(m_server->error()));
    m_connection = std::make_unique<DatabaseConnection>(ServerAddress(m_server->address()));
}

// The connection goes first, because it is open on the database that m_server stands for.
void TestPgStatement::cleanupTestCase() {
    m_connection.reset();
    m_server.reset();
}

void TestPgStatement::numbersNamedPlaceholders_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("numbered");
    QTest::addColumn<QStringList>("values"); // in the order of their numbers

    // The bindings come as :bis, :von, yet :von stands first in the text and becomes $1. Its
    // second use takes $1 again, so three placeholders need only two values.
    QTest::newRow("in order of first use, the same name the same number")
        << "SELECT * FROM Dat WHERE Datum >= :von AND Datum <= :bis OR Datum = :von" << QStringList{":bis", ":von"}
        << "SELECT * FROM Dat WHERE Datum >= $1 AND Datum <= $2 OR Datum = $1" << QStringList{"von", "bis"};
    QTest::newRow("quoted text and names untouched")
        << "SELECT ':name', \":name\" FROM t WHERE a = :name" << QStringList{":name"}
        << "SELECT ':name', \":name\" FROM t WHERE a = $1" << QStringList{"name"};
    QTest::newRow("casts untouched") << "SELECT :v::text, x::integer" << QStringList{":v"}
                                     << "SELECT $1::text, x::integer" << QStringList{"v"};
    // :a has no binding, so it stays as written and uses up no number. :ab starts with the same
    // letter but is matched as a whole name and becomes $1.
    QTest::newRow("a name without a value stays")
        << "SELECT :a, :ab" << QStringList{":ab"} << "SELECT :a, $1" << QStringList{"ab"};
    // PostgreSQL refuses a statement that is given more parameters than it uses, so an unused
    // binding has to be dropped.
    QTest::newRow("a value without a use is not sent")
        << "SELECT 1" << QStringList{":unused"} << "SELECT 1" << QStringList{};
}

void TestPgStatement::numbersNamedPlaceholders() {
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QFETCH(QString, numbered);
    QFETCH(QStringList, values);
    // Each name is bound to itself without the colon, so :von carries "von" and the list of sent
    // values shows which binding got which number.
    NumberedPlaceholders::Bindings bindings;
    for (const QString& name : names)
        bindings.append({name, name.mid(1)});
    const NumberedPlaceholders result = NumberedPlaceholders::of(sql, bindings);
    QCOMPARE(result.sql, numbered);
    QStringList sent;
    for (const QVariant& value : result.values)
        sent.append(value.toString());
    QCOMPARE(sent, values);
}

void TestPgStatement::valuesComeBackAsTheyWentIn_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    const auto text = [](const char* name, const QString& value) {
        QTest::newRow(name) << "VARCHAR(50) COLLATE \"C\"" << QVariant(value) << QVariant(value);
    };
    // These texts hold characters that SQL, an escaping step or the placeholder rewriting could
    // take for their own. They have to come back unchanged.
    text("quotes", QStringLiteral("O'Brien \"the\" ''pupil''"));
    text("backslashes", QStringLiteral("C:\\Schule\\n\\'"));
    text("placeholders", QStringLiteral("$1 :name $2::text ?"));
    text("statement", QStringLiteral("x'); DELETE FROM Dat; --"));
    text("unicode", QStringLiteral(u"Zoë Ångström 漢字 😀"));
    text("empty", QString(""));
    QTest::newRow("integer") << "INTEGER" << QVariant(-2147483647) << QVariant(-2147483647);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through one would give
    // 9007199254740992.
    QTest::newRow("bigint") << "BIGINT" << QVariant(qint64(9007199254740993)) << QVariant(qint64(9007199254740993));
    // An invalid QVariant goes in as NULL, and a null of the column's type comes back. SMALLINT is
    // read as int.
    QTest::newRow("smallint null") << "SMALLINT" << QVariant() << QVariant(QMetaType::fromType<int>());
    QTest::newRow("boolean") << "BOOLEAN" << QVariant(true) << QVariant(true);
    QTest::newRow("double") << "DOUBLE PRECISION" << QVariant(0.1) << QVariant(0.1);
    // The length 4 is needed because the bytes begin with a zero, where a bare literal would end.
    QTest::newRow("bytes") << "BYTEA" << QVariant(QByteArray("\0\xff'\\", 4)) << QVariant(QByteArray("\0\xff'\\", 4));
    QTest::newRow("date and time as stored text") << "TIMESTAMP(0)" << QVariant(QStringLiteral("2026-03-01 09:05:07"))
                                                  << QVariant(QStringLiteral("2026-03-01 09:05:07"));
    // The column keeps the .250, so the search by the bound value still matches. Only the reading
    // cuts the text to whole seconds.
    QTest::newRow("fractions of a second left off")
        << "TIMESTAMP(3)" << QVariant(QStringLiteral("2026-12-31 23:59:59.250"))
        << QVariant(QStringLiteral("2026-12-31 23:59:59"));
    QTest::newRow("date and time null") << "TIMESTAMP(0)" << QVariant(QMetaType::fromType<QString>())
                                        << QVariant(QMetaType::fromType<QString>());
}

// Stored through a bound value, found again by it, and read back with the same type and value.
void TestPgStatement::valuesComeBackAsTheyWentIn() {
    if (!m_connection)
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");
    QFETCH(QString, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    DatabaseConnection& connection = *m_connection;
    // A temporary table lasts as long as the session, which the rows of this test share, so the
    // one from the row before has to go. The pg_temp prefix keeps the DROP away from a permanent
    // table of the same name.
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.kept"));
    // A column type cannot travel as a parameter, so it is put into the text.
    connection.execute(QStringLiteral("CREATE TEMP TABLE kept (v %1)").arg(type));
    const DatabaseConnection::Bindings bound{{QStringLiteral(":v"), value}};
    QCOMPARE(connection.execute(QStringLiteral("INSERT INTO kept (v) VALUES (:v)"), bound), 1);
    // IS NOT DISTINCT FROM counts two NULLs as equal, where = would give NULL. The null rows need
    // it for the check on the second column.
    const DatabaseConnection::Rows rows =
        connection.select(QStringLiteral("SELECT v, v IS NOT DISTINCT FROM :v FROM kept"), bound);
    QCOMPARE(rows.size(), 1);
    const QVariant read = rows.first().value(0);
    // QVariant's == converts between number types, so an int and a qint64 of equal value would
    // pass. The type is therefore compared on its own.
    QCOMPARE(read.metaType(), expected.metaType());
    QCOMPARE(read.isNull(), expected.isNull());
    QCOMPARE(read, expected);
    QCOMPARE(rows.first().value(1), QVariant(true));
    // Read for an export, without a QVariant: a whole number or a text (a date and time in its
    // stored form) as such, and nothing for any other type or NULL.
    const bool number =
        !expected.isNull() && (expected.typeId() == QMetaType::Int || expected.typeId() == QMetaType::LongLong);
    const bool text = !expected.isNull() && expected.typeId() == QMetaType::QString;
    // A failed QCOMPARE in here returns from the lambda alone, but the failure is still recorded
    // for the test. The smallint null row has the type int and yet expects no whole number,
    // because it is NULL.
    connection.selectEach(QStringLiteral("SELECT v FROM kept"), {}, [&](const DatabaseConnection::Row& row) {
        QCOMPARE(row.isNull(0), expected.isNull());
        QCOMPARE(row.wholeNumber(0).has_value(), number);
        if (number)
            QCOMPARE(*row.wholeNumber(0), expected.toLongLong());
        QCOMPARE(row.storedText(0).has_value(), text);
        if (text)
            QCOMPARE(QString::fromUtf8(*row.storedText(0)), expected.toString());
        QCOMPARE(row.text(0), read.toString());
    });
}

// The server is handed the statement with $1 in the value's place: the value is never SQL.
void TestPgStatement::theServerSeesNoValueInTheText() {
    if (!m_connection)
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");
    // pg_stat_activity shows the text of the statement a session is running, so this statement
    // reads itself. The filter on pg_backend_pid() leaves the one row of this session.
    const DatabaseConnection::Rows rows =
        m_connection->select(QStringLiteral("SELECT query, :marker FROM pg_stat_activity WHERE pid = pg_backend_pid()"),
                             {{QStringLiteral(":marker"), QStringLiteral("O'Brien")}});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(0).toString(),
             QStringLiteral("SELECT query, $1 FROM pg_stat_activity WHERE pid = pg_backend_pid()"));
    QCOMPARE(rows.first().value(1).toString(), QStringLiteral("O'Brien"));
}

void TestPgStatement::errorsKeepTheirSqlState_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("code");

    // 51 characters go into a VARCHAR(50). A state made of digits is also the error code, so
    // "22001" gives 22001, while 42P01 contains a letter and is reported as ServerError.
    QTest::newRow("name longer than its field")
        << "INSERT INTO kept (v) VALUES (:v)" << QVariant(QString(51, QLatin1Char('x'))) << "22001" << 22001;
    QTest::newRow("no such date") << "SELECT CAST(:v AS TIMESTAMP)" << QVariant(QStringLiteral("2026-13-01 00:00:00"))
                                  << "22008" << 22008;
    QTest::newRow("no such table") << "SELECT * FROM Nowhere WHERE x = :v" << QVariant(1) << "42P01"
                                   << int(ResultsErrorCodes::ServerError);
    // A statement with parameters is prepared as a single command, so PostgreSQL refuses the whole
    // text as a syntax error and the DELETE does not run.
    QTest::newRow("two statements in one text") << "SELECT :v; DELETE FROM kept" << QVariant(1) << "42601" << 42601;
}

void TestPgStatement::errorsKeepTheirSqlState() {
    if (!m_connection)
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");
    QFETCH(QString, sql);
    QFETCH(QVariant, value);
    QFETCH(QString, state);
    QFETCH(int, code);
    DatabaseConnection& connection = *m_connection;
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.kept"));
    connection.execute(QStringLiteral("CREATE TEMP TABLE kept (v VARCHAR(50))"));
    try {
        connection.select(sql, {{QStringLiteral(":v"), value}});
        QFAIL("the statement ran");
    } catch (const EngineError& error) {
        QCOMPARE(error.entries().first().code, code);
        QVERIFY2(error.entries().first().text.contains(QStringLiteral("(SQLSTATE %1)").arg(state)),
                 qPrintable(error.describe()));
        // A statement the server turned down must not look like a server that cannot be reached.
        QVERIFY(!error.hasCode(ResultsErrorCodes::ServerUnavailable));
    }
    // Shows that the session still answers and that the failed statement stored nothing. COUNT
    // gives a BIGINT, hence the qint64.
    QCOMPARE(connection.select(QStringLiteral("SELECT COUNT(*) FROM kept")).value(0).value(0), QVariant(qint64(0)));
}

// BEGIN, the statements and ROLLBACK go the same way: a statement that fails inside a write leaves
// the transaction aborted until the rollback, which undoes the write, and the session goes on.
void TestPgStatement::aFailedWriteRollsBackAndTheSessionGoesOn() {
    if (!m_connection)
        QSKIP("no test server: run the tests through CTest, whose fixture starts one");
    DatabaseConnection& connection = *m_connection;
    connection.execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.kept"));
    // Created before begin, so the rollback takes back the rows but not the table. The primary key
    // is what makes the second insert of 1 fail.
    connection.execute(QStringLiteral("CREATE TEMP TABLE kept (v INTEGER PRIMARY KEY)"));
    connection.begin();
    {
        // The test macros return early on a failure. The guard rolls back then too, so the shared
        // connection is not left inside a transaction for later statements. On the normal path it
        // runs at the closing brace, before the checks below it.
        const auto end = qScopeGuard([&] { connection.rollback(); });
        connection.execute(QStringLiteral("INSERT INTO kept (v) VALUES (:v)"), {{QStringLiteral(":v"), 1}});
        QVERIFY_THROWS_EXCEPTION(EngineError, connection.execute(QStringLiteral("INSERT INTO kept (v) VALUES (:v)"),
                                                                 {{QStringLiteral(":v"), 1}}));
        try {
            connection.select(QStringLiteral("SELECT v FROM kept"));
            QFAIL("a statement ran in an aborted transaction");
        } catch (const EngineError& error) {
            // 25P02 is PostgreSQL's state for a statement sent into an aborted transaction.
            QVERIFY2(error.describe().contains(QStringLiteral("25P02")), qPrintable(error.describe()));
        }
        // The failed statements alone do not end the transaction; that takes the rollback.
        QVERIFY(connection.inTransaction());
    }
    QVERIFY(!connection.inTransaction());
    // The first insert of 1 had succeeded, so a count of 0 is the work of the rollback.
    QCOMPARE(connection.select(QStringLiteral("SELECT COUNT(*) FROM kept")).value(0).value(0), QVariant(qint64(0)));
    // A second transaction on the same connection shows that it can write and commit again after
    // the rollback.
    connection.begin();
    connection.execute(QStringLiteral("INSERT INTO kept (v) VALUES (:v)"), {{QStringLiteral(":v"), 2}});
    connection.commit();
    QCOMPARE(connection.select(QStringLiteral("SELECT v FROM kept")).value(0).value(0), QVariant(2));
}

QTEST_GUILESS_MAIN(TestPgStatement)
#include "tst_pgstatement.moc"
