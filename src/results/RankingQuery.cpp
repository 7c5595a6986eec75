/*
 * Runs the two SELECTs of the results table on the caller's connection. The ranking joins the
 * pairs to their results and leaves filtering and sorting to the engine, so a rank is simply the
 * order of arrival; the key list is read in one go through select(). Nothing is caught here, so a
 * failing engine call reaches the caller.
 */
#include "results/RankingQuery.h"

#include "results/store/DatabaseConnection.h"
#include "results/store/StoredDateTime.h"

namespace RankingQuery {

QList<RankingRow> rank(DatabaseConnection& connection, const QString& exerciseKey, const QDate& from, const QDate& to) {
    // The rows become ranking rows as they are read: a large ranking is not held twice.
    QList<RankingRow> ranking;
    // Both bounds are inclusive midnights: with `to` at 5 March, a result stamped 00:00 that day
    // counts and one stamped 08:00 does not.
    connection.selectEach(
        QStringLiteral("SELECT N.Name, D.Score, D.Datum FROM Namen N JOIN Dat D ON N.NameNr = D.NameNr "
                       "WHERE (N.Datei = :datei) AND (D.Datum >= :von) AND (D.Datum <= :bis) "
                       "ORDER BY D.Score DESC NULLS LAST"),
        {{QStringLiteral(":datei"), exerciseKey},
         {QStringLiteral(":von"), StoredDateTime::startOfDay(from)},
         {QStringLiteral(":bis"), StoredDateTime::startOfDay(to)}},
        [&ranking](const DatabaseConnection::Row& row) {
            QVariant score = row.value(1);
            if (score.isNull()) // a typed null from a driver becomes the one empty value
                score = QVariant();
            // The size is taken before the append, so an empty list gives rank 1.
            RankingRow ranked{int(ranking.size()) + 1, row.value(0).toString(), std::move(score), {}, {}};
            StoredDateTime::parse(row.value(2).toString(), &ranked.recordedDay, &ranked.recordedTime);
            ranking.append(std::move(ranked));
        });
    return ranking;
}

QStringList exerciseList(DatabaseConnection& connection) {
    QStringList keys;
    for (const QVariantList& row : connection.select(QStringLiteral("SELECT DISTINCT Datei FROM Namen ORDER BY Datei")))
        keys.append(row.value(0).toString());
    return keys;
}

} // namespace RankingQuery
