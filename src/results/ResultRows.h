#pragma once

#include <QString>
#include <QVariant>

class DatabaseConnection;
class RecordNumbers;

// The rows of one stored result: the pair of name and exercise key in Namen and the numbered row
// of Dat under it. Recording and import both write them here, inside a write transaction of
// RecordNumbers.
namespace ResultRows {

// The pair's NameNr, looked up exactly and case-sensitively, or added under the next name number
// when it is new; 0 when no number could be had.
int pairNumber(DatabaseConnection& connection, RecordNumbers& numbers, const QString& name, const QString& key);

// Adds a result under the pair `nameNr` with the next result number, which comes back; 0 when no
// number could be had. `storedDate` is Dat.Datum as stored; a null `score` stores none.
int append(DatabaseConnection& connection, RecordNumbers& numbers, int nameNr, const QString& storedDate,
           const QVariant& score);

// Adds a result under a result number already taken from the counter.
void insert(DatabaseConnection& connection, int datNr, int nameNr, const QString& storedDate, const QVariant& score);

} // namespace ResultRows
