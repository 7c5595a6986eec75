#include "CsvWriter.h"

namespace CsvWriter {

QString field(const QString& text) {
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
