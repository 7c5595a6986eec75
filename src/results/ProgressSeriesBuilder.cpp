#include "results/ProgressSeriesBuilder.h"

#include "results/store/DatabaseConnection.h"
#include "results/store/StoredDateTime.h"

#include <algorithm>

namespace ProgressSeriesBuilder {

ProgressSeries load(DatabaseConnection& connection, const QString& player, const QString& exerciseKey, int maxPoints) {
    // Newest first so that LIMIT keeps the most recent results; the record number orders results
    // stored within the same second. The window count is taken before LIMIT: every row carries the
    // number of results stored, so one query tells both.
    const DatabaseConnection::Rows rows = connection.select(
        QStringLiteral("SELECT D.Datum, D.Score, COUNT(*) OVER () FROM Namen N JOIN Dat D ON D.NameNr = N.NameNr "
                       "WHERE N.Datei = :datei AND N.Name = :name AND D.Score IS NOT NULL "
                       "ORDER BY D.Datum DESC, D.DatNr DESC LIMIT :limit"),
        {{QStringLiteral(":datei"), exerciseKey},
         {QStringLiteral(":name"), player},
         {QStringLiteral(":limit"), std::max(0, maxPoints)}});
    QList<std::pair<QDateTime, int>> results;
    results.reserve(rows.size());
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        QDate day;
        QTime time;
        // A date that is not in the stored form cannot be placed on the time axis.
        if (StoredDateTime::parse(row->value(0).toString(), &day, &time))
            results.append({QDateTime(day, time), row->value(1).toInt()});
    }
    const qsizetype stored = rows.isEmpty() ? 0 : rows.first().value(2).toLongLong();
    return ProgressSeries(player, exerciseKey, results, stored);
}

QStringList playersOf(DatabaseConnection& connection, const QString& exerciseKey) {
    QStringList players;
    for (const QVariantList& row : connection.select(
             QStringLiteral("SELECT DISTINCT N.Name FROM Namen N WHERE N.Datei = :datei AND EXISTS "
                            "(SELECT 1 FROM Dat D WHERE D.NameNr = N.NameNr AND D.Score IS NOT NULL) ORDER BY N.Name"),
             {{QStringLiteral(":datei"), exerciseKey}}))
        players.append(row.value(0).toString());
    return players;
}

} // namespace ProgressSeriesBuilder
