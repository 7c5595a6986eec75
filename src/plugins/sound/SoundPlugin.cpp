/*
 * Makes a new sound system, owned by the caller, at each call.
 */
#include "SoundPlugin.h"

#include "QtSoundSystem.h"

std::unique_ptr<SoundSystem> SoundPlugin::createSoundSystem() {
    return std::make_unique<QtSoundSystem>();
}
