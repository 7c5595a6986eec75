#include "results/RankingExport.h"

#include "results/CsvFile.h"
#include "results/RankingModel.h"

namespace RankingExport {

// The rows go straight into the file's buffer field by field: no list of lines, no document text
// and no text per number or date is built.
bool save(const QString& path, const QStringList& titles, const QList<RankingRow>& rows, QString* error) {
    CsvFile file(path);
    if (!file.open(error))
        return false;
    file.addLine(titles);
    char16_t recorded[RankingModel::RecordedTextRoom];
    for (const RankingRow& row : rows) {
        file.addNumber(row.rank);
        file.addField(row.name);
        // A whole-number score as its digits; anything else a stored row may hold as its text.
        if (row.score.isNull())
            file.addField({});
        else if (row.score.typeId() == QMetaType::LongLong || row.score.typeId() == QMetaType::Int)
            file.addNumber(row.score.toLongLong());
        else
            file.addField(row.score.toString());
        const qsizetype length = RankingModel::writeRecorded(row.recordedDay, row.recordedTime, recorded);
        if (length >= 0)
            file.addField(QStringView(recorded, length));
        else
            file.addField(RankingModel::formatRecorded(row.recordedDay, row.recordedTime));
        file.endLine();
    }
    return file.commit(error);
}

bool saveEmpty(const QString& path, QString* error) {
    CsvFile file(path);
    return file.open(error) && file.commit(error);
}

} // namespace RankingExport
