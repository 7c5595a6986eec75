#pragma once

#include <QString>
#include <QStringList>

// Comma-separated lines as RFC 4180 has them: a field holding a comma, a double quote or a line
// break is enclosed in double quotes and its inner quotes are doubled, so every field keeps its
// column. Lines end with CR LF.
namespace CsvWriter {

QString field(const QString& text);
// One line of fields, without its line end.
QString line(const QStringList& fields);
// The lines, each followed by CR LF.
QString document(const QList<QStringList>& lines);

} // namespace CsvWriter
