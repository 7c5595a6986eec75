#pragma once

#include "SoundSystem.h"

#include <QtPlugin>
#include <memory>

// The sound output of the sound plug-in (libquentara_sound.so), which carries Qt Multimedia so
// that the program itself links none of it. The program loads the plug-in the first time it needs
// the output (SoundSystemStandIn) and asks its root object for a sound system.
class SoundBackEnd {
public:
    virtual ~SoundBackEnd() = default;

    // A sound system on the machine's sound output, not yet connected to it: its prepareOutput()
    // connects and tells whether there is an output.
    virtual std::unique_ptr<SoundSystem> createSoundSystem() = 0;
};

#define SoundBackEnd_iid "org.quentara.SoundBackEnd/1"
Q_DECLARE_INTERFACE(SoundBackEnd, SoundBackEnd_iid)
