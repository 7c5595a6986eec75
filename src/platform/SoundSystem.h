#pragma once

#include "BeepKind.h"
#include "WavePlayer.h"

#include <QString>
#include <memory>

// The program's access to sound output: wave players, playing a file by name, and the alert beeps.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;

    virtual std::unique_ptr<WavePlayer> createPlayer() = 0;
    // Plays a wave file by its path in the background; a missing or unplayable file is ignored.
    virtual void playFile(const QString& path) = 0;
    virtual void beep(BeepKind kind) = 0;

    // Whether the sound output has been connected to. Until then a player that is opened checks only
    // its file and counts as loaded; whether it can play is known once the output is prepared.
    virtual bool outputPrepared() const { return true; }
    // Connects to the sound output, which takes time that the first frame need not wait for, and
    // makes the players opened so far ready. Returns false with the cause in *error (when given) if
    // there is no output; those players then hold nothing. Later calls give the first answer again.
    virtual bool prepareOutput(QString* error) {
        Q_UNUSED(error);
        return true;
    }
};
