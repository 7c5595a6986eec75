#pragma once

#include "results/TrainingRecordQueries.h"
#include "results/store/DatabaseConnection.h"

#include <QString>
#include <QStringList>

// Export of the training record's tables as comma-separated text files: a header line of the
// table's field names, then one line per row in the given order. Numbers in decimal, a time stamp as
// the system's short date, a blank and its long time (see ExportedDates), an empty score as nothing.
// Fields are quoted where they need it (see CsvWriter), so a name with a comma, a quote or a line
// break keeps its columns. Lines end with CR LF; the file is UTF-8 and written to a temporary file
// renamed over the target only when complete.
//
// The rows go from the query straight into the file's buffer: a million results are never held in
// memory, and the query's read lock lasts only as long as the writing.
namespace RecordExport {

// The header lines "NameNr,Name,Datei", "DatNr,NameNr,Datum,Score" and
// "DatNr,Pos,NameNr,Task,Answer,Verdict,Millis,Datum".
QStringList namenHeader();
QStringList datHeader();
QStringList tasksHeader();
// A stored time stamp as the export writes it.
QString exportedDate(const QString& stored);

// The pairs in the given order, or all results ordered by NameNr, written to `path`. False with
// *error filled when the file cannot be written, an existing file then left whole; storage errors
// are thrown as EngineError, the file then left as it was as well.
bool saveNamen(DatabaseConnection& connection, TrainingRecordQueries::PairOrder order, const QString& path,
               QString* error);
bool saveDat(DatabaseConnection& connection, const QString& path, QString* error);
// Every task of the stored results, by DatNr and Pos; a file of its own beside the results, so that
// the two files written before keep their columns.
bool saveTasks(DatabaseConnection& connection, const QString& path, QString* error);

} // namespace RecordExport
