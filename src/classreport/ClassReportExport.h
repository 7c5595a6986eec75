#pragma once

#include "classreport/ClassReportRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// Saves the class report as a comma-separated text file: a line of the column titles, then one
// line per player in the order given. Counts and percentages are plain numbers (a mean and a change
// with one decimal after a "."), the day of the last drill is written yyyy-MM-dd, the weakest facts
// are one field joined by "; ". Fields are quoted and guarded as CsvWriter does (a name that a
// spreadsheet would run as a formula gets an apostrophe in front). UTF-8, written to a temporary
// file that replaces the target only when complete.
namespace ClassReportExport {

// False with *error filled when the file cannot be written.
bool save(const QString& path, const QStringList& titles, const QList<ClassReportRow>& rows, QString* error = nullptr);

} // namespace ClassReportExport
