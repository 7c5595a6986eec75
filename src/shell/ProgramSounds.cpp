/*
 * Keeps the wave players, opens sound files in them and turns each settled load into an
 * availability marker in the settings. A load that opens before the output is prepared stays
 * undecided: LoadWave returns true, two flags remember it, and prepareOutput() later settles it.
 * Settled outcomes, immediate or deferred, go through applyOutcome(), the one place that reports a
 * failure.
 */
#include "ProgramSounds.h"

#include "SettingsLines.h"
#include "SoundAvailability.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"
#include "platform/WavePlayer.h"

#include <utility>

ProgramSounds::ProgramSounds(SoundSystem& system, Messages& messages, SettingsLines& settings,
                             std::function<void()> soundFailed)
    : m_system(system)
    , m_messages(messages)
    , m_settings(settings)
    , m_soundFailed(std::move(soundFailed)) {
    for (auto& player : m_players)
        player = m_system.createPlayer();
}

ProgramSounds::~ProgramSounds() = default;

// Wave values count from 1 and the array from 0, so wave 1 is at index 0; the value must lie
// between 1 and WaveCount.
WavePlayer& ProgramSounds::player(Wave wave) {
    return *m_players[static_cast<size_t>(static_cast<int>(wave) - 1)];
}

bool ProgramSounds::LoadWave(Wave wave, const QString& path) {
    WavePlayer& player = this->player(wave);
    player.close();
    player.setFileName(path);
    QString error;
    const bool loaded = player.open(&error);
    // The marker waits, too: until the output is known the load has not succeeded yet.
    m_lastLoadWaiting = loaded && !m_system.outputPrepared();
    if (m_lastLoadWaiting) {
        m_waitingForOutput = true;
        return true;
    }
    applyOutcome(loaded, error);
    return loaded;
}

void ProgramSounds::prepareOutput() {
    QString error;
    const bool available = m_system.prepareOutput(&error);
    // Reading and clearing the flag in one step settles waiting loads once; a later call ends
    // here, even when it finds no output.
    if (!std::exchange(m_waitingForOutput, false))
        return;
    if (!available) {
        for (auto& player : m_players)
            player->close();
        applyOutcome(false, error);
    } else if (m_lastLoadWaiting) {
        // If a later load failed by itself, m_lastLoadWaiting is false and the marker that failure
        // wrote stays.
        applyOutcome(true, QString());
    }
    m_lastLoadWaiting = false;
}

void ProgramSounds::prepareOutputAtStart() {
    const QString marker = m_settings.line(SettingsLines::SoundAvailability);
    if (marker == QLatin1String(SoundAvailability::Available) ||
        marker == QLatin1String(SoundAvailability::Unavailable))
        return;
    prepareOutput();
}

void ProgramSounds::applyOutcome(bool loaded, const QString& error) {
    // Has to read the old marker before the line is overwritten below, because the old text
    // decides whether the error is shown.
    const SoundAvailability outcome =
        SoundAvailability::afterLoad(loaded, m_settings.line(SettingsLines::SoundAvailability));
    if (!loaded) {
        if (m_soundFailed)
            m_soundFailed();
        if (outcome.report)
            m_messages.error(error);
    }
    m_settings.setLine(SettingsLines::SoundAvailability, outcome.marker);
}

void ProgramSounds::resetAvailability() {
    m_settings.setLine(SettingsLines::SoundAvailability, QString::fromLatin1(SoundAvailability::Available));
}
