#pragma once

#include "exercises/AnsweredTask.h"

#include <QString>
#include <QVariant>

class DatabaseConnection;
class ProgressIndicator;
class RecordNumbers;

// Import from another results database into the local one: the pair of name and exercise key is
// looked up locally (exact, case-sensitive) or added under the next local NameNr, and the result is
// added under the next local DatNr with its date, its score and its tasks (those of the source's
// Tasks table with a known verdict, in their order). One write transaction made with
// NextId's patience; importing the same result twice adds it twice. A row that cannot be a result
// (a score outside 0 to 100, a date that is not a date, an empty name or key) is never stored.
namespace ResultImport {

struct Result {
    QString name;
    QString exerciseKey;
    QString storedDate; // Dat.Datum as stored
    QVariant score;     // null when the result has none
};

// Whether a row read from another database can be a result at all: a name and a key, a date in
// the stored form that names a real day and time, and no score or a whole number from 0 to 100.
bool isValid(const Result& result);

// The new local DatNr, or 0 when nothing was written (the row is no valid result, the user
// cancelled the wait, or no number could be had and the user was told). Storage errors are thrown.
// The result's tasks go with it, in their order.
int importResult(RecordNumbers& numbers, const Result& result, const AnsweredTasks& tasks = {});

// Rows read from the source per step of importAll(): memory stays the same however large the
// source is.
inline constexpr int BatchSize = 2000;

struct Summary {
    int imported = 0;
    int skipped = 0; // rows that cannot be results
    bool cancelled = false;
    bool gaveUp = false; // no number could be had, or the wait for another instance was cancelled
};

// The number of results in the source folder's database.
qint64 sourceRows(DatabaseConnection& source);

// Every result of the source folder's database (SQLite), read in batches of `batchSize` rows in the
// order they are stored. Names and keys are read as their bytes and decoded as the settings file is: UTF-8,
// else Windows-1252 (a folder written by a Windows program). All of it is one write transaction on
// the local database: Cancel in the progress window, or a failure, leaves the local database as it
// was. Storage errors are thrown.
Summary importAll(DatabaseConnection& source, RecordNumbers& numbers, ProgressIndicator& progress,
                  int batchSize = BatchSize);

} // namespace ResultImport
