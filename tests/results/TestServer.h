#pragma once

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

// The private PostgreSQL server that the test command starts (tests/results/server/pg_server.sh,
// run by the CTest fixture results_server), reached through the unix socket folder it names.
namespace TestServer {

// The socket folder, or empty when no test server was started (a test run outside CTest).
inline QString socketFolder() {
    QFile file(qEnvironmentVariable("QUENTARA_PG_STATE") + QStringLiteral("/socket"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

// The address of a database on the test server, as line 14 would hold it.
inline QString address(const QString& database, const QString& user = QStringLiteral("quentara"),
                       const QString& parameters = QString()) {
    return QStringLiteral("postgresql://%1@/%2?host=%3%4")
        .arg(user, database, socketFolder(), parameters.isEmpty() ? QString() : QLatin1Char('&') + parameters);
}

// Runs one statement as the superuser in the maintenance database "postgres"; the error text, or
// empty on success.
inline QString administer(const QString& sql) {
    static QAtomicInt serial;
    const QString name = QStringLiteral("test-admin-%1").arg(serial.fetchAndAddRelaxed(1));
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(QStringLiteral("quentara"));
        db.setConnectOptions(QStringLiteral("host=%1").arg(socketFolder()));
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(sql))
                failure = query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failure;
}

} // namespace TestServer

// A new, empty database on the test server for one test, dropped afterwards with every session
// still on it.
class TestServerDatabase {
public:
    TestServerDatabase()
        : m_name(QStringLiteral("quentara_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16))) {
        m_error = TestServer::administer(QStringLiteral("CREATE DATABASE %1").arg(m_name));
    }
    ~TestServerDatabase() {
        TestServer::administer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    }
    TestServerDatabase(const TestServerDatabase&) = delete;
    TestServerDatabase& operator=(const TestServerDatabase&) = delete;

    // Empty when the database was made; otherwise why not.
    QString error() const { return m_error; }
    QString name() const { return m_name; }
    QString address(const QString& user = QStringLiteral("quentara"), const QString& parameters = QString()) const {
        return TestServer::address(m_name, user, parameters);
    }

private:
    QString m_name;
    QString m_error;
};
