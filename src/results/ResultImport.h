#pragma once

#include <QString>
#include <QVariant>

class RecordNumbers;

// Import of one result from another database into the local one: the pair of name and exercise key
// is looked up locally (exact, case-sensitive) or added under the next local NameNr, and the result
// is added under the next local DatNr with its date and score. One write transaction made with
// NextId's patience; importing the same result twice adds it twice.
namespace ResultImport {

struct Result {
    QString name;
    QString exerciseKey;
    QString storedDate; // Dat.Datum as stored
    QVariant score;     // null when the result has none
};

// The new local DatNr, or 0 when nothing was written (the user cancelled the wait, or no number
// could be had and the user was told). Storage errors are thrown.
int importResult(RecordNumbers& numbers, const Result& result);

} // namespace ResultImport
