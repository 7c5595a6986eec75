/*
 * Turns texts into CSV fields, lines and whole documents. Everything ends up in appendField(),
 * which decides separately on quotes and on the apostrophe that keeps a spreadsheet from reading
 * the field as a formula, so a field can get either, both or neither. line() puts commas between
 * fields but no line end; document() adds one after each line, the last included.
 */
#include "results/CsvWriter.h"

#include <algorithm>

namespace CsvWriter {

namespace {
// The characters with which a spreadsheet program starts a formula (tab and carriage return let
// some of them skip to the next character).
bool startsFormula(QStringView text) {
    // front() must not be called on an empty view.
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

bool needsQuotes(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
} // namespace

QString field(const QString& value) {
    QString text;
    appendField(text, value);
    return text;
}

// The text =1+1 becomes '=1+1 without quotes, while -1,5 becomes "'-1,5" with the apostrophe
// inside the quotes. An empty value adds nothing.
void appendField(QString& line, QStringView value) {
    const bool formula = startsFormula(value);
    if (std::none_of(value.begin(), value.end(), needsQuotes)) {
        if (formula)
            line += QLatin1Char('\'');
        line += value;
        return;
    }
    line += QLatin1Char('"');
    if (formula)
        line += QLatin1Char('\'');
    for (const QChar c : value) {
        // A quote inside a quoted field is written twice, so a"b becomes "a""b".
        if (c == QLatin1Char('"'))
            line += QLatin1Char('"');
        line += c;
    }
    line += QLatin1Char('"');
}

// Joins the pieces into a new text only when quotes are needed; otherwise both are appended
// directly, which saves an allocation.
void appendField(QString& line, QStringView head, QStringView tail) {
    if (std::any_of(head.begin(), head.end(), needsQuotes) || std::any_of(tail.begin(), tail.end(), needsQuotes)) {
        QString joined;
        joined.reserve(head.size() + tail.size());
        joined += head;
        joined += tail;
        appendField(line, joined);
        return;
    }
    // With an empty head the field starts with the tail, so that decides.
    if (startsFormula(head.isEmpty() ? tail : head))
        line += QLatin1Char('\'');
    line += head;
    line += tail;
}

QString line(const QStringList& fields) {
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        appendField(text, fields.at(i));
    }
    return text;
}

QString document(const QList<QStringList>& lines) {
    QString text;
    for (const QStringList& fields : lines)
        text += line(fields) + QStringLiteral("\r\n");
    return text;
}

} // namespace CsvWriter
