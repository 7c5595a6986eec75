#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

struct pg_result;

// Runs one statement straight on the libpq connection of an open QPSQL connection and reads its rows
// from libpq's answer. Through QSqlQuery every value of a row passes Qt's result machinery and every
// date and time is parsed into a QDateTime, which for a read of many rows cost more than the
// server's own work; and QPSQL can send values only inside the SQL text. Here the values travel as
// the parameters of one PQexecParams call: an unnamed statement, so one round trip, and nothing is
// left prepared on the server when a transaction fails. The whole answer is read at once.
class PgStatement {
public:
    using Bindings = QList<std::pair<QString, QVariant>>;

    // One row of the answer.
    class Row {
    public:
        Row(const pg_result* result, int row)
            : m_result(result)
            , m_row(row) {}
        // A boolean as bool; a 16- or 32-bit integer as int, a 64-bit one as qint64; a decimal or
        // floating-point number as double; a date as QDate, a time as QTime; a date and time as the
        // text of the stored form "YYYY-MM-DD HH:MM:SS" (what Dat.Datum holds in SQLite files; fractions
        // of a second and a zone are left off); binary data as QByteArray; anything else as text.
        // NULL is a null QVariant of that type.
        QVariant value(int column) const;
        int count() const;
        // The same without a QVariant, for reading many rows: an integer as value() reads it,
        // nothing for any other type or NULL; a text, or a date and time in the stored form, as the
        // UTF-8 bytes of value()'s text, valid as long as the answer, nothing for any other type or NULL.
        bool isNull(int column) const;
        std::optional<qint64> wholeNumber(int column) const;
        std::optional<QByteArrayView> storedText(int column) const;

    private:
        const pg_result* m_result;
        int m_row;
    };

    // False when the connection is no open QPSQL connection whose libpq handle can be had.
    static bool canRun(const QSqlDatabase& database);
    // The SET statements that reading values needs and the session lacks: UTF-8 text and ISO dates.
    // QPSQL sets both when it connects, so normally none.
    static QStringList missingSessionSettings(const QSqlDatabase& database);
    // Runs the statement (its ":name" placeholders bound to `values`), hands on each row and sets
    // `changed` to the number of rows it changed. Returns the error (the server's whole message with
    // its DETAIL and HINT lines as the database text, the SQLSTATE as the native code; none when the
    // session was lost before an answer came) or an invalid QSqlError.
    static QSqlError run(const QSqlDatabase& database, const QString& sql, const Bindings& values,
                         const std::function<void(const Row&)>& visit, int* changed);
};
