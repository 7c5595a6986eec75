/*
 * Defines the wanted form of one index and brings an open file to that form. fields() is the one
 * source for both the CREATE statement and the comparison in isOutdated(), so the two cannot drift
 * apart. upgrade() looks once without a transaction, and again inside one before it drops and
 * recreates the index.
 */
#include "results/store/NameNrIndex.h"

#include "platform/EngineError.h"
#include "results/store/DatabaseConnection.h"

namespace NameNrIndex {

QStringList fields() {
    return {QStringLiteral("NameNr"), QStringLiteral("Datum"), QStringLiteral("Score")};
}

QString createStatement() {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS DatFile.NameNr ON Dat (%1)")
        .arg(fields().join(QStringLiteral(", ")));
}

bool isOutdated(DatabaseConnection& connection) {
    QStringList found;
    for (const QVariantList& row :
         connection.select(QStringLiteral("SELECT name FROM pragma_index_info('NameNr', 'DatFile') ORDER BY seqno")))
        found.append(row.value(0).toString());
    // The lists are compared in order, so a missing index, which gives no rows, or the same fields
    // in another order also counts as outdated.
    return found != fields();
}

void upgrade(DatabaseConnection& connection) {
    if (!isOutdated(connection))
        return;
    for (int attempt = 1;; ++attempt) {
        try {
            connection.begin();
            // Another instance may have rebuilt it while this one waited for the lock.
            if (isOutdated(connection)) {
                connection.execute(QStringLiteral("DROP INDEX IF EXISTS DatFile.NameNr"));
                connection.execute(createStatement());
            }
            connection.commit();
            return;
        } catch (const EngineError& error) {
            connection.rollback();
            if (!error.hasCode(EngineError::LockedByAnotherUser))
                throw;
            if (attempt >= DatabaseConnection::QuietAttempts)
                return; // the old index still serves, only more slowly; the next start tries again
        }
    }
}

} // namespace NameNrIndex
