#include "RecordExport.h"

#include "CsvWriter.h"
#include "StoredDateTime.h"

#include <QLocale>
#include <QSaveFile>

namespace RecordExport {

namespace {
// The system's formats, read once: asking the system locale for each of a million rows would
// take most of the export's time.
struct SystemFormats {
    SystemFormats()
        : locale(QLocale::system())
        , shortDate(locale.dateFormat(QLocale::ShortFormat))
        , longTime(locale.timeFormat(QLocale::LongFormat)) {
        // A stored local time has no time zone.
        longTime.remove(QLatin1Char('t'));
        longTime = longTime.trimmed();
    }
    QLocale locale;
    QString shortDate;
    QString longTime;
};

const SystemFormats& systemFormats() {
    static const SystemFormats formats;
    return formats;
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
    const SystemFormats& formats = systemFormats();
    const QString date = formats.locale.toString(day, formats.shortDate);
    if (time == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + formats.locale.toString(time, formats.longTime);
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
