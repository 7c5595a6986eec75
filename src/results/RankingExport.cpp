#include "RankingExport.h"

#include "CsvFile.h"
#include "RankingModel.h"

namespace RankingExport {

// The rows go straight into the file's buffer: no list of lines and no document text is built.
bool save(const QString& path, const QStringList& titles, const QList<RankingRow>& rows, QString* error) {
    CsvFile file(path);
    if (!file.open(error))
        return false;
    file.addLine(titles);
    for (const RankingRow& row : rows) {
        const QString score = row.score.isNull() ? QString() : row.score.toString();
        file.addLine({QString::number(row.rank), row.name, score,
                      RankingModel::formatRecorded(row.recordedDay, row.recordedTime)});
    }
    return file.commit(error);
}

bool saveEmpty(const QString& path, QString* error) {
    CsvFile file(path);
    return file.open(error) && file.commit(error);
}

} // namespace RankingExport
