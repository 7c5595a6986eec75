#pragma once

#include <QStringList>

class DatabaseConnection;

// The NameNr index of Dat. Its leading fields (NameNr, Datum) find a player's results in a date
// range; Score after them lets a query read the percentage from the index without visiting the
// table. A file made by an older program has the index without Score: it is rebuilt in the new
// form when the database is opened for writing, under the same name.
namespace NameNrIndex {

// The fields of the index in its current form.
QStringList fields();
QString createStatement();
// True when the index in the open file lacks fields of the current form.
bool isOutdated(DatabaseConnection& connection);
// Rebuilds an outdated index in one write transaction, so that a failure leaves the old index;
// quiet retries while another instance holds the write lock, and no change when it still does.
void upgrade(DatabaseConnection& connection);

} // namespace NameNrIndex
