#pragma once

#include "platform/SoundSystem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class FakeSoundSystem;

// A wave player that loads when its file exists (or is not listed as failing) and records plays.
class FakeWavePlayer : public WavePlayer {
public:
    explicit FakeWavePlayer(FakeSoundSystem& system);

    void close() override;
    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    bool open(QString* error) override;
    bool isLoaded() const override { return m_loaded; }
    void dropSound() { m_loaded = false; }
    void play() override;
    void playThen(std::function<void()> then) override;

    int plays = 0;
    int blockingPlays = 0;

private:
    FakeSoundSystem& m_system;
    QString m_fileName;
    bool m_loaded = false;
};

class FakeSoundSystem : public SoundSystem {
public:
    std::unique_ptr<WavePlayer> createPlayer() override;
    void playFile(const QString& path) override { playedFiles.append(path); }
    void beep(BeepKind kind) override { beeps.append(kind); }
    bool outputPrepared() const override { return !outputWaits || m_outputPrepared; }
    bool prepareOutput(QString* error) override;

    // When set, a file loads only if it exists on disk; otherwise every file loads but those in failingFiles.
    bool requireExistingFiles = false;
    // Without a sound device nothing loads.
    bool noDevice = false;
    // When set, the output is known only after prepareOutput(): players opened before check only
    // their files, and lose their sound then when there is no device.
    bool outputWaits = false;
    int outputPreparations = 0;
    QSet<QString> failingFiles;

    // Every player created, in the order of creation.
    QList<FakeWavePlayer*> players;
    QList<BeepKind> beeps;
    QStringList playedFiles;
    // Every play of any player, as the player's file name; "wait:" marks a play whose end is awaited.
    QStringList plays;
    // Holds back the continuation of playThen until release() when set.
    bool holdBlockingPlays = false;
    QList<std::function<void()>> heldContinuations;
    void releaseHeld();

private:
    bool m_outputPrepared = false;
};
