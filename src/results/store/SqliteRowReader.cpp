/*
 * Runs one SQL statement on the SQLite handle that Qt's connection already owns and passes its
 * rows to a visitor. run() fetches the handle, prepares, binds by name and then steps, calling the
 * visitor once per row with a Row that reads straight from the statement. The handle is borrowed
 * and never closed here, whereas the statement belongs to run(). A Row is therefore of use only
 * inside the visitor, and what it returns as a view must be copied there if it is needed later.
 */
#include "results/store/SqliteRowReader.h"

#include <QSqlDriver>
#include <memory>
#include <sqlite3.h>

namespace {
sqlite3* handleOf(const QSqlDatabase& database) {
    if (!database.isOpen() || database.driverName() != QLatin1String("QSQLITE"))
        return nullptr;
    const QVariant handle = database.driver()->handle();
    // The type name is compared before the cast below, which would otherwise read some other
    // driver's handle as a sqlite3 pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // constData() points to the pointer stored in the variant, hence the extra dereference.
    return *static_cast<sqlite3* const*>(handle.constData());
}

// As QSQLITE reports an error: SQLite's message as the database text, its extended code as the
// native code.
QSqlError errorOf(sqlite3* db, int code) {
    // SQLite keeps the message of the latest call on the connection, so this must run before any
    // further call on it.
    return QSqlError(QString::fromUtf8(sqlite3_errstr(code)), QString::fromUtf8(sqlite3_errmsg(db)),
                     QSqlError::StatementError, QString::number(sqlite3_extended_errcode(db)));
}

// Whole numbers and booleans are bound as integers and everything else as text, so a double or a
// date arrives as its toString() form.
int bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    default: {
        const QString text = value.toString();
        // The length is in bytes, two per UTF-16 unit: "Anna" gives 8. SQLITE_TRANSIENT makes
        // SQLite take its own copy, needed because text is gone when this function returns.
        return sqlite3_bind_text16(statement, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
    }
    }
}
} // namespace

QVariant SqliteRowReader::Row::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant();
    default: {
        // As stored, in UTF-8: SQLite's own conversion to UTF-16 took longer than reading the row.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        // The length is asked after the text, so that it counts the bytes of the UTF-8 form just
        // obtained.
        const int bytes = sqlite3_column_bytes(m_statement, column);
        return QVariant(QString::fromUtf8(text, bytes));
    }
    }
}

bool SqliteRowReader::Row::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::optional<qint64> SqliteRowReader::Row::wholeNumber(int column) const {
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        return std::nullopt;
    return static_cast<qint64>(sqlite3_column_int64(m_statement, column));
}

std::optional<QByteArrayView> SqliteRowReader::Row::storedText(int column) const {
    // Asked only of a text: sqlite3_column_text() would turn a number into text in place.
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text, sqlite3_column_bytes(m_statement, column));
}

int SqliteRowReader::Row::count() const {
    return sqlite3_column_count(m_statement);
}

bool SqliteRowReader::canRead(const QSqlDatabase& database) {
    return handleOf(database) != nullptr;
}

QSqlError SqliteRowReader::run(const QSqlDatabase& database, const QString& sql, const Bindings& values,
                               const std::function<void(const Row&)>& visit) {
    sqlite3* db = handleOf(database);
    if (!db)
        return QSqlError(QStringLiteral("no open SQLite connection"), QString(), QSqlError::ConnectionError);
    sqlite3_stmt* prepared = nullptr;
    const QByteArray text = sql.toUtf8();
    int code = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &prepared, nullptr);
    // Finished however run() ends, a visitor's exception included: a statement left open would keep
    // its read lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    // When preparing fails, the pointer is null and finalizing it does nothing. The error is built
    // before the statement is released on return.
    if (code != SQLITE_OK)
        return errorOf(db, code);
    for (const auto& [name, value] : values) {
        // The name must include its prefix, as in ":nameNr". SQLite counts parameters from 1 and
        // returns 0 for an unknown name, so a value the statement does not use is skipped; a
        // parameter given no value stays NULL.
        const int index = sqlite3_bind_parameter_index(statement.get(), name.toUtf8().constData());
        if (index > 0 && (code = bind(statement.get(), index, value)) != SQLITE_OK)
            return errorOf(db, code);
    }
    // One Row serves the whole loop, since it holds just the statement and shows whichever row was
    // stepped to last.
    const Row row(statement.get());
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        visit(row);
    // An error midway ends the loop after earlier rows have already been visited, so the visitor's
    // results count as complete only when the returned error is invalid.
    return code == SQLITE_DONE ? QSqlError() : errorOf(db, code);
}
