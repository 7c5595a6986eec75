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
};
