#include "RecordExport.h"

#include "CsvWriter.h"
#include "StoredDateTime.h"

#include <QLocale>
#include <QSaveFile>

namespace RecordExport {

namespace {
// The system's long time format without a time zone, which a stored local time does not have.
QString longTimeFormat() {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

QString number(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}
} // namespace

QStringList namenHeader() {
    return {QStringLiteral("NameNr"), QStringLiteral("Name"), QStringLiteral("Datei")};
}

QStringList datHeader() {
    return {QStringLiteral("DatNr"), QStringLiteral("NameNr"), QStringLiteral("Datum"), QStringLiteral("Score")};
}

QString exportedDate(const QString& stored) {
    QDate day;
    QTime time;
    if (!StoredDateTime::parse(stored, &day, &time))
        return stored;
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
    if (time == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + QLocale::system().toString(time, longTimeFormat());
}

QByteArray namenFile(const DatabaseConnection::Rows& rows) {
    QList<QStringList> lines;
    lines.reserve(rows.size() + 1);
    lines.append(namenHeader());
    for (const QVariantList& row : rows)
        lines.append({number(row.value(0)), row.value(1).toString(), row.value(2).toString()});
    return CsvWriter::document(lines).toUtf8();
}

QByteArray datFile(const DatabaseConnection::Rows& rows) {
    QList<QStringList> lines;
    lines.reserve(rows.size() + 1);
    lines.append(datHeader());
    for (const QVariantList& row : rows)
        lines.append(
            {number(row.value(0)), number(row.value(1)), exportedDate(row.value(2).toString()), number(row.value(3))});
    return CsvWriter::document(lines).toUtf8();
}

bool save(const QString& path, const QByteArray& contents, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace RecordExport
