#include "RankingExport.h"

#include "CsvWriter.h"
#include "RankingModel.h"

#include <QSaveFile>

namespace RankingExport {

namespace {
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
} // namespace

bool save(const QString& path, const QStringList& titles, const QList<RankingRow>& rows, QString* error) {
    QList<QStringList> lines;
    lines.reserve(rows.size() + 1);
    lines.append(titles);
    for (const RankingRow& row : rows)
        lines.append(RankingModel::displayTexts(row));
    return writeAtomically(path, CsvWriter::document(lines).toUtf8(), error);
}

bool saveEmpty(const QString& path, QString* error) {
    return writeAtomically(path, QByteArray(), error);
}

} // namespace RankingExport
