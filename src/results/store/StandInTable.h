#pragma once

#include "results/store/ResultsTable.h"

#include <QString>
#include <QTemporaryDir>

// An empty table file in a temporary folder of its own, for a folder opened read-only that was
// written before the table was added: attached in the missing file's place, it lets every reader find
// the table, and nothing is written to the folder. Removed with the object.
class StandInTable {
public:
    // Throws EngineError when the file cannot be made.
    explicit StandInTable(ResultsTable::Id table);
    StandInTable(const StandInTable&) = delete;
    StandInTable& operator=(const StandInTable&) = delete;

    QString path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
