#include "TScDataForm.h"

#include "results/EngineErrorGuard.h"

TScDataForm::TScDataForm(Messages& messages, RandomSource& random, const TextSlots& texts, const Clock& clock,
                         const QString& exeDir, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_numbers(m_database, messages, random, texts)
    , m_recorder(m_database, m_numbers, clock) {
    setObjectName(QStringLiteral("ScDataForm"));
    setProperty("helpTopic", 10);
    // The local database first; the main window points it at DataRoot when it is first shown.
    OpenResultsDatabase(exeDir + QStringLiteral("ScoreQen"));
}

bool TScDataForm::OpenResultsDatabase(const QString& folder) {
    return runGuarded(m_messages, [&] { m_database.openResultsDatabase(folder); });
}

void TScDataForm::RecordResult(const QString& name, const QString& exerciseKey, int percentage) {
    runGuarded(m_messages, [&] { m_recorder.recordResult(name, exerciseKey, percentage); });
}
