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
    // Each field read as what it is, without a QVariant: a player's map reads thousands of rows.
    const auto whole = [](const DatabaseConnection::Row& row, int column) {
        const std::optional<qint64> number = row.wholeNumber(column);
        return number ? *number : row.value(column).toLongLong();
    };
    connection.selectEach(statement(), {{QStringLiteral(":name"), player}},
                          [&map, &whole](const DatabaseConnection::Row& row) {
                              map.addTask(row.text(0), row.text(1), row.text(2), whole(row, 3), row.text(4),
                                          whole(row, 5), static_cast<int>(whole(row, 6)));
                          });
    map.finish();
    return map;
}

} // namespace FactHistory
