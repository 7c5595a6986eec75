#pragma once

#include "results/RankingRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// Saves a ranking as a comma-separated text file: a header line of the grid's four column titles,
// then one line per ranked row, in its order: rank, name, percentage, date as the grid shows it.
// Fields are quoted where they need it (see CsvWriter). The file is UTF-8, written to a temporary
// file and renamed over the target only when complete, so a failed export leaves an old file whole.
namespace RankingExport {

// False with *error filled when the file cannot be written.
bool save(const QString& path, const QStringList& titles, const QList<RankingRow>& rows, QString* error = nullptr);
// The export when no ranking is shown (no key chosen, no database): an empty file.
bool saveEmpty(const QString& path, QString* error = nullptr);

} // namespace RankingExport
