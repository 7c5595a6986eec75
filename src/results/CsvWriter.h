#pragma once

#include <QString>
#include <QStringList>

// Comma-separated lines as RFC 4180 has them: a field holding a comma, a double quote or a line
// break is enclosed in double quotes and its inner quotes are doubled, so every field keeps its
// column. Lines end with CR LF. A field that a spreadsheet program would run as a formula (one that
// starts with "=", "+", "-", "@", a tab or a carriage return: a player's name is typed by anyone)
// gets an apostrophe in front inside the field, so that it is shown as the text it is.
namespace CsvWriter {

QString field(const QString& text);
// The field appended to a line being built, without a copy of its own.
void appendField(QString& line, QStringView text);
// One field made of two pieces written one after the other, as if they were one text.
void appendField(QString& line, QStringView head, QStringView tail);
// One line of fields, without its line end.
QString line(const QStringList& fields);
// The lines, each followed by CR LF.
QString document(const QList<QStringList>& lines);

} // namespace CsvWriter
