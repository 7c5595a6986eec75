#pragma once

#include "results/store/DatabaseConnection.h"

class RecordNumbers;

// The rows the training-record window shows and the deletions it offers. Every query is read to its
// end at once, so no half-read result set holds a lock that would block a recording instance; the
// export's queries are read to their end while their rows are written.
namespace TrainingRecordQueries {

// The order of the pairs, chosen by a click on a column title and kept until the next one; each
// order goes through the index named after its field (NameNr through the table's primary key).
enum class PairOrder { ByNumber, ByName, ByKey };

// Namen rows as NameNr, Name, Datei in the chosen order.
DatabaseConnection::Rows pairs(DatabaseConnection& connection, PairOrder order);
// The same rows handed on one by one as they are read (for the export).
void eachPair(DatabaseConnection& connection, PairOrder order, const DatabaseConnection::RowVisitor& visit);
// Dat rows as DatNr, NameNr, Datum, Score: those of one pair, or all of them ordered by NameNr and
// handed on one by one as they are read (for the export). Within a pair the rows go by date, then
// score, then number: the order of the NameNr index, which the query reads without sorting.
DatabaseConnection::Rows resultsOf(DatabaseConnection& connection, int nameNr);
void eachResult(DatabaseConnection& connection, const DatabaseConnection::RowVisitor& visit);
// Tasks rows as DatNr, Pos, NameNr, Task, Answer, Verdict, Millis, Datum, by result and place,
// handed on one by one as they are read (for the export).
void eachTask(DatabaseConnection& connection, const DatabaseConnection::RowVisitor& visit);

// Deletes a pair after its results, or one result, each with its tasks, in one write transaction made with NextId's
// patience; the counters keep their values, so no number is handed out twice. False when the user cancelled the wait;
// storage errors are thrown.
bool deletePair(RecordNumbers& numbers, int nameNr);
bool deleteResult(RecordNumbers& numbers, int datNr);

} // namespace TrainingRecordQueries
