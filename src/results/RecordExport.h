#pragma once

#include "DatabaseConnection.h"

#include <QString>

// Export of the training record's two tables as comma-separated text files: a header line of the
// table's field names, then one line per row in the given order. Numbers in decimal, a time stamp as
// the system's short date, a blank and its long time (the time left out at exactly midnight), an
// empty score as nothing. Fields are quoted where they need it (see CsvWriter), so a name with a
// comma, a quote or a line break keeps its columns. Lines end with CR LF; the file is UTF-8 and
// written to a temporary file renamed over the target only when complete.
namespace RecordExport {

// The header lines "NameNr,Name,Datei" and "DatNr,NameNr,Datum,Score".
QStringList namenHeader();
QStringList datHeader();
// A stored time stamp as the export writes it.
QString exportedDate(const QString& stored);

// Rows as TrainingRecordQueries reads them (NameNr, Name, Datei / DatNr, NameNr, Datum, Score).
QByteArray namenFile(const DatabaseConnection::Rows& rows);
QByteArray datFile(const DatabaseConnection::Rows& rows);

// False with *error filled when the file cannot be written; an existing file is then left whole.
bool save(const QString& path, const QByteArray& contents, QString* error);

} // namespace RecordExport
