#include "results/store/StandInTable.h"

#include "platform/EngineError.h"

#include <QFile>
#include <sqlite3.h>

namespace {
constexpr int SqliteCantOpen = 14;

// Runs one statement on the file's own connection; its first parameter, when it has one, bound to
// `parameter`. The SQLite error code, SQLITE_OK on success.
int run(sqlite3* db, const QString& sql, const QByteArray& parameter = QByteArray()) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    if (code == SQLITE_OK && !parameter.isNull())
        code = sqlite3_bind_text(statement, 1, parameter.constData(), int(parameter.size()), SQLITE_TRANSIENT);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_DONE || code == SQLITE_ROW)
            code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}
} // namespace

StandInTable::StandInTable(ResultsTable::Id table) {
    if (!m_folder.isValid())
        throw EngineError(SqliteCantOpen, QStringLiteral("No temporary folder for an empty %1 could be made: %2")
                                              .arg(ResultsTable::fileName(table), m_folder.errorString()));
    m_path = m_folder.filePath(ResultsTable::fileName(table));
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The table's statements name it in its attached file, as the results connection attaches it.
    if (code == SQLITE_OK)
        code = run(db, QStringLiteral("ATTACH DATABASE ?1 AS ") + ResultsTable::schemaName(table),
                   QFile::encodeName(m_path));
    for (const QString& statement : ResultsTable::createStatements(table))
        if (code == SQLITE_OK)
            code = run(db, statement);
    const QString reason = code == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (code != SQLITE_OK)
        throw EngineError(code, m_path + QStringLiteral(": ") + reason);
}
