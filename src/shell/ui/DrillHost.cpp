#include "DrillHost.h"

#include "Hints.h"
#include "TMainForm.h"
#include "exercises/ExerciseTypes.h"
#include "results/ExerciseKey.h"
#include "results/ui/TScDataForm.h"

#include <QAction>
#include <QToolButton>

DrillHost::DrillHost(TMainForm& form)
    : m_form(form) {}

SessionSettings& DrillHost::settings() {
    return m_form.session();
}

bool DrillHost::enterName() const {
    return m_form.enterNameOn();
}

bool DrillHost::timeLimit() const {
    return m_form.timeLimitOn();
}

bool DrillHost::stress() const {
    return m_form.stressOn();
}

bool DrillHost::soundOn() const {
    return m_form.soundOn();
}

bool DrillHost::locked() const {
    return m_form.lockOn();
}

bool DrillHost::noResultsTable() const {
    return m_form.noResultsTableOn();
}

const TextSlots& DrillHost::texts() const {
    return m_form.texts();
}

WavePlayer& DrillHost::wavePlayer(int number) {
    return m_form.wavePlayer(number);
}

SoundSystem& DrillHost::sound() {
    return m_form.services().sound;
}

Messages& DrillHost::messages() {
    return m_form.messages();
}

RandomSource& DrillHost::random() {
    return m_form.services().random;
}

QString DrillHost::programFolder() const {
    return m_form.exeDir();
}

void DrillHost::recordResult(const QString& name, const QString& exerciseName, int percentage) {
    const SessionSettings& s = m_form.session();
    const QString key =
        ExerciseKey::build(exerciseName, s.numberRange, m_form.timeLimitOn(), s.timeLimitTicks, s.taskCount);
    if (m_scData)
        m_scData->RecordResult(name, key, percentage);
}

QString DrillHost::lastExerciseName() const {
    return m_scData ? m_scData->LastExerciseName() : QString();
}

void DrillHost::clearLastExerciseName() {
    if (m_scData)
        m_scData->clearLastExerciseName();
}

void DrillHost::showResultsTableAfterRound(const QString& key, bool showTable) {
    if (m_showTable)
        m_showTable(key, showTable);
}

void DrillHost::drillChosen(int exerciseType) {
    if (QAction* item = m_form.menu().drillItem(exerciseType))
        item->setChecked(true);
    Hints::set(m_form.toolRow().ToolButton13, newDrillHint(exerciseType, texts()));
}
