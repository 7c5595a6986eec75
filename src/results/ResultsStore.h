#pragma once

#include "platform/EngineError.h"
#include "results/RecordChanges.h"
#include "results/ResultRecorder.h"
#include "results/StoreMessages.h"
#include "results/store/DatabaseMaintenance.h"
#include "results/store/PrivateFolder.h"
#include "results/store/RecordNumbers.h"
#include "results/store/ResultsDatabase.h"

#include <QString>
#include <QStringList>
#include <optional>

class Clock;
class Messages;
class RandomSource;
class TextSlots;

// The results database of the running program: where it lies (DataRoot), this instance's private
// folder, the open database, its record numbers and the recorder. The one place that opens, reopens
// and closes the database; the results table, the training record, maintenance and the network
// settings are views of it. Storage errors of its operations are shown in the general error box
// and the program goes on.
class ResultsStore {
public:
    ResultsStore(Messages& messages, RandomSource& random, const TextSlots& texts, const Clock& clock,
                 const QString& exeDir);
    ResultsStore(const ResultsStore&) = delete;
    ResultsStore& operator=(const ResultsStore&) = delete;

    // The start-up step: settles DataRoot from line 14 of the settings (the program folder when line
    // 14 is empty or its folder has no ScoreQen/NetDir/) and claims the private folder, which must
    // happen before the first table is opened. Returns what line 14 holds from now on.
    QString settle(const QString& line14);
    // DataRoot, the folder that holds "ScoreQen", with a trailing "/"; or a results server's address.
    QString dataRoot() const { return m_dataRoot; }
    // The folder of line 14 was unreachable at start-up and the program folder is used instead.
    bool serverUnavailable() const { return m_serverUnavailable; }
    // Line 14 named a server that was reached but holds no results tables: where it is; else empty.
    QString serverWithoutTables() const { return m_serverWithoutTables; }

    // OpenResultsDatabase on DataRoot + "ScoreQen" (or on the server DataRoot names), creating
    // missing tables. While another instance restructures the database, waits with a progress
    // window until it has finished or the user cancels. False, with the error shown and the
    // database closed, on a storage error or a cancelled wait.
    bool open();
    void close();

    // Stores a named player's finished drill with its tasks under the exercise key (one write: the
    // result and its tasks are stored together or not at all), opening the database first when
    // it is not open. Always returns normally: a failure has been shown to the user (one message,
    // saying that the result was not stored and why) and the end of the drill goes on.
    void RecordResult(const QString& name, const QString& exerciseKey, int percentage, const AnsweredTasks& tasks = {});
    // The last recording was stored; when not, the user has been told why.
    bool lastResultStored() const { return m_lastResultStored; }
    QString LastExerciseName() const { return m_recorder.lastExerciseName(); }
    // The player names stored in the open database, for the name prompt to offer. Nothing when the
    // database is closed or cannot be read; that is not told, since the prompt works without them.
    QStringList knownNames();
    void clearLastExerciseName() { m_recorder.clearLastExerciseName(); }

    // Maintenance of the open database (reindex, rebuild of a damaged index set, VACUUM, integrity
    // check); nothing when a storage error was shown instead. The database is open again afterwards.
    // onStep hears of each step as it begins.
    std::optional<DatabaseMaintenance::Outcome> RestructureDatabase(DatabaseMaintenance::StepReport onStep = {});

    ResultsDatabase& database() { return m_database; }
    // NextId and patient writes on the open database (deletions and imports of the training record).
    RecordNumbers& numbers() { return m_numbers; }
    QString exeDir() const { return m_exeDir; }
    // Says when the rows of the open database change, for the windows that show them.
    RecordChanges& changes() { return m_changes; }
    // The network settings choose another DataRoot (empty: the local database); open() then opens
    // the database there.
    void setDataRoot(const QString& dataRoot);
    // What line 14 of the settings holds for DataRoot: empty for the local database.
    QString line14() const;

private:
    // DataRoot + "ScoreQen", or the server's address.
    QString location() const;
    // open() without the message: the error that kept the database closed, if any.
    std::optional<EngineError> openPatiently();

    Messages& m_messages;
    QString m_exeDir;
    QString m_dataRoot;
    bool m_serverUnavailable = false;
    QString m_serverWithoutTables;
    bool m_lastResultStored = true;
    PrivateFolder m_privateFolder;
    StoreMessages m_reports;
    ResultsDatabase m_database;
    RecordNumbers m_numbers;
    ResultRecorder m_recorder;
    RecordChanges m_changes;
};
