#include "ResultsStore.h"

#include "DataRootSetting.h"
#include "EngineErrorGuard.h"
#include "ServerAddress.h"

ResultsStore::ResultsStore(Messages& messages, RandomSource& random, const TextSlots& texts, const Clock& clock,
                           const QString& exeDir)
    : m_messages(messages)
    , m_exeDir(exeDir)
    , m_dataRoot(exeDir)
    , m_numbers(m_database, messages, random, texts)
    , m_recorder(m_database, m_numbers, clock) {}

QString ResultsStore::settle(const QString& line14) {
    const DataRootSetting location = DataRootSetting::settle(line14, m_exeDir);
    m_dataRoot = location.dataRoot;
    m_serverUnavailable = location.serverUnavailable; // reported once the interface texts are in place
    m_serverWithoutTables = location.serverWithoutTables;
    if (m_privateFolder.path().isEmpty()) {
        const QString privateFolder = PrivateFolder::choose(PrivateFolder::platformCandidates());
        if (!privateFolder.isEmpty())
            m_privateFolder.claim(privateFolder);
    }
    return location.line14;
}

bool ResultsStore::open() {
    return runGuarded(m_messages, [&] {
        m_database.openLocation(ServerAddress::isAddress(m_dataRoot) ? m_dataRoot
                                                                     : m_dataRoot + QStringLiteral("ScoreQen"));
    });
}

void ResultsStore::close() {
    m_database.close();
}

void ResultsStore::RecordResult(const QString& name, const QString& exerciseKey, int percentage) {
    int datNr = 0;
    runGuarded(m_messages, [&] { datNr = m_recorder.recordResult(name, exerciseKey, percentage); });
    if (datNr > 0)
        emit m_changes.resultRecorded(m_recorder.lastPairNumber(), datNr);
}

std::optional<DatabaseMaintenance::Outcome> ResultsStore::RestructureDatabase(DatabaseMaintenance::StepReport onStep) {
    std::optional<DatabaseMaintenance::Outcome> outcome;
    if (!m_database.isOpen() && !open())
        return outcome;
    runGuarded(m_messages, [&] { outcome = DatabaseMaintenance(m_database, onStep).RestructureDatabase(); });
    if (!m_database.isOpen())
        open();
    return outcome;
}
