/*
 * Imitates wave players and their device without making a sound, recording plays in one list
 * shared by all players. A player must be opened before it plays, and the system's switches decide
 * whether opening succeeds. Continuations of awaited plays run at once, or are kept until
 * releaseHeld runs them.
 */
#include "FakeSoundSystem.h"

#include <QFileInfo>

FakeWavePlayer::FakeWavePlayer(FakeSoundSystem& system)
    : m_system(system) {}

void FakeWavePlayer::close() {
    m_loaded = false;
}

bool FakeWavePlayer::open(QString* error) {
    m_loaded = false;
    // A missing device counts only once the output is known; until then the file checks alone
    // decide.
    if (m_system.noDevice && m_system.outputPrepared()) {
        *error = QStringLiteral("No audio output device");
        return false;
    }
    if (m_system.failingFiles.contains(m_fileName) ||
        (m_system.requireExistingFiles && !QFileInfo::exists(m_fileName))) {
        *error = QStringLiteral("Cannot open ") + m_fileName;
        return false;
    }
    m_loaded = true;
    return true;
}

void FakeWavePlayer::play() {
    if (!m_loaded)
        return;
    ++plays;
    m_system.plays.append(m_fileName);
}

void FakeWavePlayer::playThen(std::function<void()> then) {
    if (m_loaded) {
        ++blockingPlays;
        m_system.plays.append(QStringLiteral("wait:") + m_fileName);
    }
    // A player without a loaded sound has no end to wait for, so its continuation runs at once
    // even when plays are held.
    if (m_system.holdBlockingPlays && m_loaded)
        m_system.heldContinuations.append(std::move(then));
    else if (then)
        then();
}

std::unique_ptr<WavePlayer> FakeSoundSystem::createPlayer() {
    auto player = std::make_unique<FakeWavePlayer>(*this);
    players.append(player.get());
    return player;
}

bool FakeSoundSystem::prepareOutput(QString* error) {
    ++outputPreparations;
    if (!m_outputPrepared && noDevice)
        for (FakeWavePlayer* player : std::as_const(players))
            player->dropSound();
    m_outputPrepared = true;
    if (noDevice && error)
        *error = QStringLiteral("No audio output device");
    return !noDevice;
}

void FakeSoundSystem::releaseHeld() {
    // Moved out first: a continuation may start another held play, which then waits for the next
    // release instead of growing the list being walked.
    auto held = std::move(heldContinuations);
    heldContinuations.clear();
    for (auto& then : held)
        if (then)
            then();
}
