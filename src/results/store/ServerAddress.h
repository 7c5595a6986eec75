#pragma once

#include <QList>
#include <QString>
#include <utility>

// A results server's connection address as line 14 and the network dialog hold it:
// postgresql://[user@]host[:port][,host[:port]...]/database[?parameter=value&...] (or postgres://), in
// libpq's URI form; every libpq parameter (sslmode, connect_timeout, ...) is kept and handed on. A
// password is refused: it would end up in the settings file, so it comes from libpq's own sources
// (~/.pgpass, PGPASSFILE, PGPASSWORD) instead.
class ServerAddress {
public:
    // The text is meant as a server address (it starts with postgresql:// or postgres://), whether
    // or not it is a valid one.
    static bool isAddress(const QString& text);

    // Reads an address; on a malformed one, or one that holds a password, valid() is false and
    // problem() says why in a sentence.
    explicit ServerAddress(const QString& text);

    bool valid() const { return m_problem.isEmpty(); }
    QString problem() const { return m_problem; }
    // The address as given (it holds no password).
    QString text() const { return m_text; }
    // Where the server is, for messages: "host:port" (the hosts as given, a socket folder included),
    // and the database.
    QString hostText() const;
    QString database() const { return m_database; }
    QString user() const { return m_user; }

    // The libpq connection parameters other than user and database, each value quoted for a
    // connection string, joined by ";" for QSqlDatabase::setConnectOptions(). Adds
    // connect_timeout=10 and application_name=Quentara where the address sets none, so that an
    // unreachable host is told within seconds.
    QString connectOptions() const;

private:
    QString m_text;
    QString m_problem;
    QString m_user;
    QString m_database;
    QString m_hosts;
    QString m_ports;
    QList<std::pair<QString, QString>> m_parameters;
};
