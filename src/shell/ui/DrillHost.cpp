/*
 * Gives drills their access to the program: settings, switches, texts, sounds, messages and
 * results. Most methods pass straight through to the services, and switch states are read at each
 * call, so a change during a drill shows at once. The two sound methods first call
 * prepareOutput(), and recordResult() gathers the settings into a key for the results.
 */
#include "DrillHost.h"

#include "Switches.h"
#include "exercises/ExerciseKey.h"
#include "results/ResultsStore.h"
#include "shell/ProgramSounds.h"

DrillHost::DrillHost(Services services)
    : m_services(std::move(services)) {}

SessionSettings& DrillHost::settings() {
    return m_services.settings;
}

bool DrillHost::enterName() const {
    return m_services.switches.isOn(Switch::EnterName);
}

bool DrillHost::timeLimit() const {
    return m_services.switches.isOn(Switch::TimeLimit);
}

bool DrillHost::stress() const {
    return m_services.switches.isOn(Switch::Stress);
}

bool DrillHost::soundOn() const {
    return m_services.switches.isOn(Switch::Sound);
}

bool DrillHost::locked() const {
    return m_services.switches.isOn(Switch::Lock);
}

bool DrillHost::noResultsTable() const {
    return m_services.switches.isOn(Switch::NoResultsTable);
}

const TextSlots& DrillHost::texts() const {
    return m_services.texts;
}

// A drill asks for a player or the sound system only to play a sound: the sound output is connected
// to first, unless it already is, and a machine found without one is told so as at the start.
WavePlayer& DrillHost::wavePlayer(Wave wave) {
    m_services.sounds.prepareOutput();
    return m_services.sounds.player(wave);
}

SoundSystem& DrillHost::sound() {
    m_services.sounds.prepareOutput();
    return m_services.sounds.system();
}

Messages& DrillHost::messages() {
    return m_services.messages;
}

RandomSource& DrillHost::random() {
    return m_services.random;
}

QString DrillHost::programFolder() const {
    return m_services.programFolder;
}

QStringList DrillHost::knownNames() {
    return m_services.results.knownNames();
}

// The key is built from the settings and the time limit switch as they stand now, not as they were
// when the round began. They must therefore still be those of the finished round, or the result is
// filed under another key.
void DrillHost::recordResult(const QString& name, const QString& exerciseName, int percentage,
                             const AnsweredTasks& tasks) {
    const SessionSettings& s = m_services.settings;
    const QString key = ExerciseKey::build(exerciseName, s.numberRange, timeLimit(), s.timeLimitTicks, s.taskCount);
    m_lastPlayer = name;
    m_services.results.RecordResult(name, key, percentage, tasks);
}

QString DrillHost::lastExerciseName() const {
    return m_services.results.LastExerciseName();
}

void DrillHost::clearLastExerciseName() {
    m_services.results.clearLastExerciseName();
}

// Does nothing until a function has been set in m_showTable; calling an empty std::function would
// throw.
void DrillHost::showResultsTableAfterRound(const QString& key, bool showTable) {
    if (m_showTable)
        m_showTable(key, showTable);
}
