#include "FactHistory.h"

#include "results/store/DatabaseConnection.h"

namespace {

// Whether the open database has the task record: a folder or server where no drill has been
// recorded since the record came has none yet, and its players have no facts.
bool hasTaskRecord(DatabaseConnection& connection) {
    const QString sql = connection.engine() == Engine::SQLite
                            ? QStringLiteral("SELECT COUNT(*) FROM pragma_table_list WHERE name = 'Tasks'")
                            : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                             "WHERE table_schema = current_schema() AND table_name = 'tasks'");
    const DatabaseConnection::Rows rows = connection.select(sql);
    return !rows.isEmpty() && rows.first().value(0).toLongLong() > 0;
}

} // namespace

namespace FactHistory {

QString statement() {
    // Namen's Name index finds the player's pairs, the task record's (NameNr, Datum) index each
    // pair's tasks; only the columns the map reads are fetched.
    return QStringLiteral("SELECT N.Datei, T.Task, T.Verdict, T.Millis, T.Datum, T.DatNr, T.Pos "
                          "FROM Namen N JOIN Tasks T ON T.NameNr = N.NameNr WHERE N.Name = :name");
}

FactMap load(DatabaseConnection& connection, const QString& player) {
    FactMap map;
    if (!hasTaskRecord(connection)) {
        map.finish();
        return map;
    }
    connection.selectEach(statement(), {{QStringLiteral(":name"), player}}, [&map](const DatabaseConnection::Row& row) {
        map.addTask(row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                    row.value(3).toLongLong(), row.value(4).toString(), row.value(5).toLongLong(),
                    row.value(6).toInt());
    });
    map.finish();
    return map;
}

} // namespace FactHistory
