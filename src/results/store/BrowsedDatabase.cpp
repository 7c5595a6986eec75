/*
 * Turns a folder into the path of each table's file and opens them all as one read-only
 * connection.
 */
#include "results/store/BrowsedDatabase.h"

#include "platform/FileNames.h"
#include "results/store/ResultsErrorCodes.h"

#include <QFileInfo>

BrowsedDatabase::BrowsedDatabase(const QString& folder) {
    const QString resolved = FileNames::resolve(folder);
    // Checked before any file is opened, so a wrong folder is reported as such, under the name the
    // caller gave.
    if (!QFileInfo(resolved).isDir())
        throw EngineError(ResultsErrorCodes::FolderMissing,
                          QStringLiteral("The database folder \"%1\" does not exist.").arg(folder));
    const QString prefix = FileNames::withTrailingSlash(resolved);
    QHash<ResultsTable::Id, QString> paths;
    for (const ResultsTable::Id table : ResultsTable::all())
        paths.insert(table, FileNames::resolve(prefix + ResultsTable::fileName(table)));
    m_connection = std::make_unique<DatabaseConnection>(paths, DatabaseConnection::Access::ReadOnly);
}
