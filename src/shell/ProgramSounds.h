#pragma once

#include "platform/Wave.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class Messages;
class SettingsLines;
class SoundSystem;
class WavePlayer;

// The program's five wave players and the rule for a sound that does not load: the sound switch
// goes off, and the failure is reported only while the availability marker of the settings still
// says the sound was available, so that a machine without sound is told once. Sounds loaded before
// the sound output is prepared wait for prepareOutput(), which applies the same rule to them.
class ProgramSounds {
public:
    // soundFailed switches the sound off; it runs on every failed load.
    ProgramSounds(SoundSystem& system, Messages& messages, SettingsLines& settings, std::function<void()> soundFailed);
    ~ProgramSounds();
    ProgramSounds(const ProgramSounds&) = delete;
    ProgramSounds& operator=(const ProgramSounds&) = delete;

    WavePlayer& player(Wave wave);
    SoundSystem& system() { return m_system; }

    // LoadWave: loads a wave file into a player; the caller goes on either way.
    bool LoadWave(Wave wave, const QString& path);
    // Marks the sound as available again, so that the next failing load is reported.
    void resetAvailability();
    // Connects to the sound output; without one, the sounds loaded so far are dropped and the failure
    // counts as a failed load. Every sound a drill plays comes after it (DrillHost).
    void prepareOutput();
    // After the first frame: connects to the sound output only while no run has found out whether
    // this machine has one (the availability marker is unset, as at the first start), so that the
    // one-time message of a machine without sound comes right after the first frame. Any later start
    // connects when a drill first needs a sound, so that a start that plays none loads no sound
    // library.
    void prepareOutputAtStart();

private:
    void applyOutcome(bool loaded, const QString& error);

    SoundSystem& m_system;
    Messages& m_messages;
    SettingsLines& m_settings;
    std::function<void()> m_soundFailed;
    std::array<std::unique_ptr<WavePlayer>, WaveCount> m_players;
    // Some sound was loaded before the output was prepared; whether the last load was one of those.
    bool m_waitingForOutput = false;
    bool m_lastLoadWaiting = false;
};
