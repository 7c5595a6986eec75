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
    // Each field read as what it is, without a QVariant or a string of its own: a player's map
    // reads thousands of rows.
    const auto whole = [](const DatabaseConnection::Row& row, int column) {
        const std::optional<qint64> number = row.wholeNumber(column);
        return number ? *number : row.value(column).toLongLong();
    };
    QByteArray spare[4];
    const auto bytes = [&spare](const DatabaseConnection::Row& row, int column, int slot) -> QByteArrayView {
        if (const std::optional<QByteArrayView> stored = row.storedText(column))
            return *stored;
        spare[slot] = row.text(column).toUtf8();
        return spare[slot];
    };
    connection.selectEach(statement(), {{QStringLiteral(":name"), player}},
                          [&map, &whole, &bytes](const DatabaseConnection::Row& row) {
                              map.addStoredTask(bytes(row, 0, 0), bytes(row, 1, 1), bytes(row, 2, 2), whole(row, 3),
                                                bytes(row, 4, 3), whole(row, 5), static_cast<int>(whole(row, 6)));
                          });
    map.finish();
    return map;
}

} // namespace FactHistory
