#pragma once

#include "exercises/AnsweredTask.h"

#include <QString>
#include <optional>

class DatabaseConnection;

// The rows of Tasks that belong to one stored result: its tasks in order, Pos 1 to n, under the
// result's DatNr, its pair's NameNr and its Datum. Recording, deleting and importing results write
// them here, inside the write transaction that writes the result.
namespace TaskRows {

// Adds the tasks of the result `datNr`; a few statements of many rows, every value bound.
void insert(DatabaseConnection& connection, int datNr, int nameNr, const QString& storedDate,
            const AnsweredTasks& tasks);

// Removes the tasks of the result `datNr`; the number of rows removed.
int removeOfResult(DatabaseConnection& connection, int datNr);

// The tasks of the result `datNr` in their order; a row with a verdict this program does not know
// is left out.
AnsweredTasks ofResult(DatabaseConnection& connection, int datNr);

} // namespace TaskRows
