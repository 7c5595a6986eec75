/*
 * Puts off making the plug-in's player until the sound output is prepared. Until then open() only
 * inspects the file and enters this player with the sound system, whose answer comes back through
 * outputKnown(). m_waiting and m_player are never set together: a player waits, holds the real
 * one, or has nothing loaded.
 */
#include "WavePlayerStandIn.h"

#include "SoundSystemStandIn.h"
#include "WaveFormat.h"

WavePlayerStandIn::WavePlayerStandIn(SoundSystemStandIn& system)
    : m_system(&system) {}

WavePlayerStandIn::~WavePlayerStandIn() {
    close();
}

void WavePlayerStandIn::close() {
    // The sound system was given this pointer by waitForOutput(), so the wait is taken back before
    // the player goes. m_system is null when the sound system went first.
    if (m_waiting && m_system)
        m_system->stopWaiting(this);
    m_waiting = false;
    m_player.reset();
}

bool WavePlayerStandIn::open(QString* error) {
    close();
    if (!m_system) {
        *error = SoundSystemStandIn::noOutputText();
        return false;
    }
    if (m_system->outputPrepared()) {
        SoundSystem* backEnd = m_system->backEnd();
        if (!backEnd) {
            *error = SoundSystemStandIn::noOutputText();
            return false;
        }
        return openOn(*backEnd, error);
    }
    const WaveFormat format = WaveFormat::inspect(m_fileName);
    if (!format.valid) {
        *error = format.error;
        return false;
    }
    m_waiting = true;
    m_system->waitForOutput(this);
    return true;
}

bool WavePlayerStandIn::openOn(SoundSystem& backEnd, QString* error) {
    m_player = backEnd.createPlayer();
    m_player->setFileName(m_fileName);
    if (!m_player->open(error)) {
        m_player.reset();
        return false;
    }
    return true;
}

void WavePlayerStandIn::outputKnown(SoundSystem* backEnd) {
    if (!m_waiting)
        return;
    // Cleared before the opening, so that without an output, or when the plug-in refuses the file,
    // isLoaded() turns false.
    m_waiting = false;
    QString error; // the file was checked when it was opened; the plug-in's own check seldom fails
    if (backEnd)
        openOn(*backEnd, &error);
}

bool WavePlayerStandIn::isLoaded() const {
    return m_waiting || (m_player && m_player->isLoaded());
}

void WavePlayerStandIn::prepareForPlaying() {
    // This can fill m_player by way of outputKnown(), which is why play() and playThen() look at
    // m_player only afterwards.
    if (m_waiting && m_system)
        m_system->prepareOutput(nullptr);
}

void WavePlayerStandIn::play() {
    prepareForPlaying();
    if (m_player)
        m_player->play();
}

void WavePlayerStandIn::playThen(std::function<void()> then) {
    prepareForPlaying();
    if (m_player) {
        m_player->playThen(std::move(then));
    } else if (then) {
        // The callback runs even without a sound, so that whatever was to follow still happens.
        then();
    }
}
