#include "results/ResultRecorder.h"

#include "platform/Clock.h"
#include "platform/EngineError.h"
#include "results/ResultRows.h"
#include "results/TaskRows.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/SqlErrors.h"
#include "results/store/StoreReports.h"
#include "results/store/StoredDateTime.h"

#include <QCoreApplication>

ResultRecorder::ResultRecorder(ResultsDatabase& database, RecordNumbers& numbers, const Clock& clock)
    : m_database(database)
    , m_numbers(numbers)
    , m_clock(clock) {}

EngineError ResultRecorder::readOnlyFolder(const QString& folder) {
    return EngineError(
        ResultsErrorCodes::FolderReadOnly,
        QCoreApplication::translate("ResultRecorder",
                                    "This result was not stored: the results folder \"%1\" is read-only for you.")
            .arg(folder));
}

EngineError ResultRecorder::stayedBusy(const QString& folder) {
    return EngineError(ResultsErrorCodes::ResultNotStored,
                       QCoreApplication::translate(
                           "ResultRecorder", "This result was not stored: the results database in \"%1\" stayed busy.")
                           .arg(folder));
}

int ResultRecorder::recordResult(const QString& playerName, const QString& exerciseKey, int percentage,
                                 const AnsweredTasks& tasks) {
    m_lastExerciseName = exerciseKey;
    if (!m_database.isOpen())
        throw EngineError(
            ResultsErrorCodes::DatabaseNotOpen,
            QCoreApplication::translate("ResultRecorder",
                                        "This result was not stored: the results database in \"%1\" is not open.")
                .arg(m_database.location()));
    if (m_database.isOpen() && m_database.isReadOnly()) {
        m_numbers.reports().failed(readOnlyFolder(m_database.folder()));
        return 0;
    }
    bool inserting = false;
    try {
        return record(playerName, exerciseKey, percentage, tasks, &inserting);
    } catch (const EngineError& error) {
        if (error.hasCode(ResultsErrorCodes::ServerUnavailable)) {
            // The server went away: say first what this means for the player's result.
            QList<EngineError::Entry> entries{
                {ResultsErrorCodes::ServerUnavailable,
                 QCoreApplication::translate("ResultRecorder", "This result was not stored.")}};
            entries += error.entries();
            throw EngineError(entries);
        }
        if (!inserting || !SqlErrors::isKeyViolation(error))
            throw;
    }
    // A counter behind its table handed out a number that a row already has; nothing was written.
    // Moved past the highest numbers in use, the counters hand out free numbers again, and the same
    // recording is made once more, so the player's result is stored.
    if (!m_numbers.catchUp())
        return 0;
    return record(playerName, exerciseKey, percentage, tasks, &inserting);
}

int ResultRecorder::record(const QString& playerName, const QString& exerciseKey, int percentage,
                           const AnsweredTasks& tasks, bool* inserting) {
    // A longer text would not fit its field; the lookup uses the same shortened text, so the next
    // drill of the same player finds the pair again.
    const QString name = playerName.left(FieldLength);
    const QString key = exerciseKey.left(FieldLength);

    int datNr = 0;
    int nameNr = 0;
    const RecordNumbers::WriteOutcome outcome = m_numbers.writePatiently([&](DatabaseConnection& connection) {
        // Only the rows added here can break a key.
        *inserting = true;
        nameNr = ResultRows::pairNumber(connection, m_numbers, name, key);
        if (nameNr == 0)
            return false;
        const QString storedDate = StoredDateTime::toText(m_clock.now());
        datNr = ResultRows::append(connection, m_numbers, nameNr, storedDate, percentage);
        if (datNr == 0)
            return false;
        TaskRows::insert(connection, datNr, nameNr, storedDate, tasks);
        *inserting = false;
        return true;
    });
    if (outcome == RecordNumbers::WriteOutcome::Cancelled)
        m_numbers.reports().failed(stayedBusy(m_database.folder()));
    if (outcome != RecordNumbers::WriteOutcome::Committed)
        return 0;
    m_lastPairNumber = nameNr;
    return datNr;
}
