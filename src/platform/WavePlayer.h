#pragma once

#include <QString>
#include <functional>

// One loaded wave file that can be played many times. Loading is synchronous so that a failure
// can be reported at once with the sound system's own description of the cause; only a missing
// sound output shows later when the sound system's output is prepared after the opening (see
// SoundSystem::prepareOutput).
class WavePlayer {
public:
    virtual ~WavePlayer() = default;

    // Releases the loaded sound; nothing happens when none is loaded.
    virtual void close() = 0;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    // Loads the named file. On failure returns false, fills *error with the cause and keeps nothing loaded.
    virtual bool open(QString* error) = 0;
    virtual bool isLoaded() const = 0;
    // Starts the sound and returns at once. Playing a player that holds no sound does nothing.
    virtual void play() = 0;
    // Plays the sound once and runs `then` when it has ended (at once when nothing can be played).
    // This is how a "blocking" play is done without sleeping in the event loop.
    virtual void playThen(std::function<void()> then) = 0;
};
