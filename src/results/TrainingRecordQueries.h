#pragma once

#include "DatabaseConnection.h"

class RecordNumbers;

// The rows the training-record window shows and the deletions it offers. Every query is read to its
// end at once, so no half-read result set holds a lock that would block a recording instance.
namespace TrainingRecordQueries {

// The order of the pairs, chosen by a click on a column title and kept until the next one; each
// order goes through the index named after its field (NameNr through the table's primary key).
enum class PairOrder { ByNumber, ByName, ByKey };

// Namen rows as NameNr, Name, Datei in the chosen order.
DatabaseConnection::Rows pairs(DatabaseConnection& connection, PairOrder order);
// Dat rows as DatNr, NameNr, Datum, Score: those of one pair, or all of them ordered by NameNr.
DatabaseConnection::Rows resultsOf(DatabaseConnection& connection, int nameNr);
DatabaseConnection::Rows allResults(DatabaseConnection& connection);

// Deletes a pair after its results, in one write transaction made with NextId's patience; the
// counters keep their values, so no number is handed out twice. False when the user cancelled the
// wait; storage errors are thrown.
bool deletePair(RecordNumbers& numbers, int nameNr);
bool deleteResult(RecordNumbers& numbers, int datNr);

} // namespace TrainingRecordQueries
