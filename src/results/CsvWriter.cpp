#include "CsvWriter.h"

namespace CsvWriter {

namespace {
// The characters with which a spreadsheet program starts a formula (tab and carriage return let
// some of them skip to the next character).
bool startsFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}
} // namespace

QString field(const QString& value) {
    const QString text = startsFormula(value) ? QLatin1Char('\'') + value : value;
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                             text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString line(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& text : fields)
        quoted.append(field(text));
    return quoted.join(QLatin1Char(','));
}

QString document(const QList<QStringList>& lines) {
    QString text;
    for (const QStringList& fields : lines)
        text += line(fields) + QStringLiteral("\r\n");
    return text;
}

} // namespace CsvWriter
