#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

struct sqlite3_stmt;

// Reads the rows of one statement straight from SQLite, on the handle of an open QSQLITE
// connection. QSqlQuery copies every value of a row into its cache before it can be read, which
// for the export of a million results took longer than SQLite's own work; this reader hands each
// value on as it comes. Values are bound by name, never spliced into the text. The statement is
// finished before run() returns.
class SqliteRowReader {
public:
    using Bindings = QList<std::pair<QString, QVariant>>;

    // One row while it is being read.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement)
            : m_statement(statement) {}
        // An integer as qint64, a text as QString, NULL as a null QVariant.
        QVariant value(int column) const;
        int count() const;
        // The same without a QVariant, for reading many rows: an integer as such, nothing for any
        // other value; a text as its stored UTF-8 bytes, valid until the next row, nothing for any
        // other value.
        bool isNull(int column) const;
        std::optional<qint64> wholeNumber(int column) const;
        std::optional<QByteArrayView> storedText(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // False when the connection is no open SQLite connection whose handle can be had.
    static bool canRead(const QSqlDatabase& database);
    // Runs the statement and hands on each row; the error (SQLite's extended code as the native
    // code, as QSQLITE reports it) or an invalid QSqlError.
    static QSqlError run(const QSqlDatabase& database, const QString& sql, const Bindings& values,
                         const std::function<void(const Row&)>& visit);
};
