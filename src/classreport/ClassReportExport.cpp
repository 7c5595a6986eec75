/*
 * Writes one field per table column, in the column order of ClassReportModel, so that the titles
 * passed in line up with the values below them.
 */
#include "classreport/ClassReportExport.h"

#include "results/CsvFile.h"

namespace ClassReportExport {

bool save(const QString& path, const QStringList& titles, const QList<ClassReportRow>& rows, QString* error) {
    CsvFile file(path);
    if (!file.open(error))
        return false;
    file.addLine(titles);
    // A null value still writes a field, an empty one, so that later values stay in their columns
    // and a missing figure does not read as 0.
    const auto addOptional = [&file](const QVariant& value, int decimals) {
        if (value.isNull())
            file.addField({});
        else if (decimals == 0)
            file.addNumber(value.toLongLong());
        else
            file.addDecimal(value.toDouble(), decimals);
    };
    for (const ClassReportRow& row : rows) {
        file.addField(row.name);
        file.addNumber(row.drills);
        addOptional(row.tasksAnswered, 0);
        addOptional(row.average, 1);
        addOptional(row.best, 0);
        addOptional(row.change, 1);
        file.addField(row.lastDrill.toString(QStringLiteral("yyyy-MM-dd")));
        file.addField(row.weakestFacts.join(QStringLiteral("; ")));
        file.endLine();
    }
    return file.commit(error);
}

} // namespace ClassReportExport
