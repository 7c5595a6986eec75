#include "results/RecordExport.h"

#include "results/CsvFile.h"
#include "results/ExportedDates.h"

namespace RecordExport {

namespace {
// The fields of a row go into the file's buffer as they are read: an integer, a text's bytes and a
// time stamp's bytes without a QVariant, a date as the two pieces ExportedDates keeps. A value of
// another kind than its column's (SQLite stores any value in any column) is read through value()
// and written as before.

// A number field; an empty score as nothing.
void addNumber(CsvFile& file, const DatabaseConnection::Row& row, int column) {
    if (const std::optional<qint64> number = row.wholeNumber(column)) {
        file.addNumber(*number);
        return;
    }
    const QVariant value = row.value(column);
    if (value.isNull())
        file.addField({});
    else
        file.addNumber(value.toLongLong());
}

void addText(CsvFile& file, const DatabaseConnection::Row& row, int column) {
    file.addField(row.text(column));
}

void addDate(CsvFile& file, ExportedDates& dates, const DatabaseConnection::Row& row, int column) {
    QStringView date;
    QStringView time;
    if (const std::optional<QByteArrayView> stored = row.storedText(column);
        stored && dates.pieces(*stored, &date, &time))
        file.addField(date, time);
    else
        file.addField(dates.text(row.value(column).toString()));
}
} // namespace

QStringList namenHeader() {
    return {QStringLiteral("NameNr"), QStringLiteral("Name"), QStringLiteral("Datei")};
}

QStringList datHeader() {
    return {QStringLiteral("DatNr"), QStringLiteral("NameNr"), QStringLiteral("Datum"), QStringLiteral("Score")};
}

QStringList tasksHeader() {
    return {QStringLiteral("DatNr"),  QStringLiteral("Pos"),     QStringLiteral("NameNr"), QStringLiteral("Task"),
            QStringLiteral("Answer"), QStringLiteral("Verdict"), QStringLiteral("Millis"), QStringLiteral("Datum")};
}

QString exportedDate(const QString& stored) {
    return ExportedDates().text(stored);
}

bool saveNamen(DatabaseConnection& connection, TrainingRecordQueries::PairOrder order, const QString& path,
               QString* error) {
    CsvFile file(path);
    if (!file.open(error))
        return false;
    file.addLine(namenHeader());
    TrainingRecordQueries::eachPair(connection, order, [&](const DatabaseConnection::Row& row) {
        addNumber(file, row, 0);
        addText(file, row, 1);
        addText(file, row, 2);
        file.endLine();
    });
    return file.commit(error);
}

bool saveDat(DatabaseConnection& connection, const QString& path, QString* error) {
    CsvFile file(path);
    if (!file.open(error))
        return false;
    file.addLine(datHeader());
    ExportedDates dates;
    TrainingRecordQueries::eachResult(connection, [&](const DatabaseConnection::Row& row) {
        addNumber(file, row, 0);
        addNumber(file, row, 1);
        addDate(file, dates, row, 2);
        addNumber(file, row, 3);
        file.endLine();
    });
    return file.commit(error);
}

bool saveTasks(DatabaseConnection& connection, const QString& path, QString* error) {
    CsvFile file(path);
    if (!file.open(error))
        return false;
    file.addLine(tasksHeader());
    ExportedDates dates;
    TrainingRecordQueries::eachTask(connection, [&](const DatabaseConnection::Row& row) {
        for (int column = 0; column < 3; ++column)
            addNumber(file, row, column);
        for (int column = 3; column < 6; ++column)
            addText(file, row, column);
        addNumber(file, row, 6);
        addDate(file, dates, row, 7);
        file.endLine();
    });
    return file.commit(error);
}

} // namespace RecordExport
