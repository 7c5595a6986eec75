/*
 * Ties the results database to the program: settles where it lies, opens it, records results in it
 * and turns storage errors into messages. settle() comes first, since it fixes the root and claims
 * the private folder; location() then derives from the root what openPatiently() opens. open()
 * shows the error that openPatiently() returns, while RecordResult() keeps it to explain why a
 * result was not stored. Listeners hear of a new result only after the recorder has returned its
 * number.
 */
#include "results/ResultsStore.h"

#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ProgressIndicator.h"
#include "platform/UserDialogs.h"
#include "results/DataRootSetting.h"
#include "results/EngineErrorGuard.h"
#include "results/KnownNames.h"
#include "results/store/MaintenanceWait.h"
#include "results/store/ResultsErrorCodes.h"
#include "results/store/ServerAddress.h"

// The recorder keeps references to the database and the numbers, so the declaration order in the
// class matters: both are built before it and destroyed after it.
ResultsStore::ResultsStore(Messages& messages, RandomSource& random, const TextSlots& texts, const Clock& clock,
                           const QString& exeDir)
    : m_messages(messages)
    , m_exeDir(exeDir)
    , m_dataRoot(exeDir)
    , m_reports(messages, texts)
    , m_numbers(m_database, m_reports, random)
    , m_recorder(m_database, m_numbers, clock) {}

QString ResultsStore::settle(const QString& line14) {
    const DataRootSetting location = DataRootSetting::settle(line14, m_exeDir);
    m_dataRoot = location.dataRoot;
    m_serverUnavailable = location.serverUnavailable; // reported once the interface texts are in place
    m_serverWithoutTables = location.serverWithoutTables;
    // A folder is claimed once; a second call settles the root anew but keeps the folder already
    // in use.
    if (m_privateFolder.path().isEmpty()) {
        const QString privateFolder = PrivateFolder::choose(PrivateFolder::platformCandidates());
        if (!privateFolder.isEmpty())
            m_privateFolder.claim(privateFolder);
    }
    return location.line14;
}

// Changes the root alone: a database that is open stays open where it is, and RecordResult() goes
// on writing there until open() or close() is called.
void ResultsStore::setDataRoot(const QString& dataRoot) {
    m_dataRoot = DataRootSetting::folderOf(dataRoot, m_exeDir);
}

QString ResultsStore::line14() const {
    return DataRootSetting::lineFor(m_dataRoot, m_exeDir);
}

QString ResultsStore::location() const {
    return ServerAddress::isAddress(m_dataRoot) ? m_dataRoot : m_dataRoot + QStringLiteral("ScoreQen");
}

bool ResultsStore::open() {
    const std::optional<EngineError> failure = openPatiently();
    if (failure)
        m_messages.failure(*failure);
    return !failure;
}

std::optional<EngineError> ResultsStore::openPatiently() {
    const QString where = location();
    try {
        m_database.openLocation(where);
        return std::nullopt;
    } catch (const EngineError& error) {
        // Waiting helps only when another instance has the database in use; other errors, such as
        // a missing folder, go straight back to the caller.
        if (!error.hasCode(EngineError::DatabaseInUse))
            return error;
        const bool server = ServerAddress::isAddress(where);
        const QString controlFolder = FileNames::withTrailingSlash(where) + QStringLiteral("NetDir");
        const std::unique_ptr<ProgressIndicator> progress =
            m_messages.dialogs().showProgress(MaintenanceWait::waitingText(where), 0);
        // The three callbacks tell whether the user cancelled, whether the control folder is still
        // held exclusively, and how to try opening again. A server has no NetDir folder to ask
        // about, so the second one is false for it.
        return MaintenanceWait([&] { return progress->cancelled(); },
                               [&] { return !server && ControlFolderLock::heldExclusively(controlFolder); },
                               [&] { m_database.openLocation(where); })
            .untilOpen(error);
    }
}

void ResultsStore::close() {
    m_database.close();
}

void ResultsStore::RecordResult(const QString& name, const QString& exerciseKey, int percentage,
                                const AnsweredTasks& tasks) {
    // A database that could not be opened before (another instance was restructuring it at the
    // start, the folder was missing) is opened now, so that results are stored again once it can be.
    const std::optional<EngineError> closed = m_database.isOpen() ? std::nullopt : openPatiently();
    m_lastResultStored = false;
    int datNr = 0;
    runGuarded(m_messages, [&] {
        try {
            // Called even when opening failed, because the recorder notes the exercise key before
            // it refuses with DatabaseNotOpen.
            datNr = m_recorder.recordResult(name, exerciseKey, percentage, tasks);
        } catch (const EngineError& error) {
            // Only that refusal gets the opening error appended: a missing folder gives 20002
            // followed by 20004, shown as one message.
            if (!closed || !error.hasCode(ResultsErrorCodes::DatabaseNotOpen))
                throw;
            throw EngineError(error.entries() + closed->entries()); // and why it is not open
        }
    });
    m_lastResultStored = datNr != 0;
    if (datNr > 0)
        emit m_changes.resultRecorded(m_recorder.lastPairNumber(), datNr);
}

QStringList ResultsStore::knownNames() {
    if (!m_database.isOpen())
        return {};
    try {
        return KnownNames::of(m_database.connection());
    } catch (const EngineError&) {
        return {};
    }
}

std::optional<DatabaseMaintenance::Outcome> ResultsStore::RestructureDatabase(DatabaseMaintenance::StepReport onStep) {
    std::optional<DatabaseMaintenance::Outcome> outcome;
    if (!m_database.isOpen() && !open())
        return outcome;
    runGuarded(m_messages, [&] { outcome = DatabaseMaintenance(m_database, onStep).RestructureDatabase(); });
    // Maintenance can end with the database closed, also after an error; reopening shows its own
    // failure and leaves the outcome as it is.
    if (!m_database.isOpen())
        open();
    return outcome;
}
