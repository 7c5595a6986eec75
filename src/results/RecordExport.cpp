#include "results/RecordExport.h"

#include "results/CsvFile.h"
#include "results/ExportedDates.h"

namespace RecordExport {

namespace {
// A number field of a row; an empty score as nothing.
void addNumber(CsvFile& file, const QVariant& value) {
    if (value.isNull())
        file.addField({});
    else
        file.addNumber(value.toLongLong());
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
        addNumber(file, row.value(0));
        file.addField(row.value(1).toString());
        file.addField(row.value(2).toString());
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
        addNumber(file, row.value(0));
        addNumber(file, row.value(1));
        file.addField(dates.text(row.value(2).toString()));
        addNumber(file, row.value(3));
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
            addNumber(file, row.value(column));
        for (int column = 3; column < 6; ++column)
            file.addField(row.value(column).toString());
        addNumber(file, row.value(6));
        file.addField(dates.text(row.value(7).toString()));
        file.endLine();
    });
    return file.commit(error);
}

} // namespace RecordExport
