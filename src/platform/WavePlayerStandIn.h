#pragma once

#include "WavePlayer.h"

#include <memory>

class SoundSystem;
class SoundSystemStandIn;

// A player of SoundSystemStandIn. Opened before the sound output is prepared, it checks its file
// (a missing or unplayable file is reported at once), counts as loaded and waits; once the output
// is known it holds a player of the sound plug-in with the same file, or nothing when there is no
// output. Played while waiting, it has the output prepared first. Opened after, it opens the
// plug-in's player at once.
class WavePlayerStandIn : public WavePlayer {
public:
    explicit WavePlayerStandIn(SoundSystemStandIn& system);
    ~WavePlayerStandIn() override;
    WavePlayerStandIn(const WavePlayerStandIn&) = delete;
    WavePlayerStandIn& operator=(const WavePlayerStandIn&) = delete;

    void close() override;
    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    bool open(QString* error) override;
    bool isLoaded() const override;
    void play() override;
    void playThen(std::function<void()> then) override;

    bool isWaiting() const { return m_waiting; }
    // The plug-in's player that holds the sound; nullptr while waiting and without an output.
    WavePlayer* backEndPlayer() const { return m_player.get(); }

private:
    friend class SoundSystemStandIn;
    // The output is known now: backEnd is the plug-in's sound system, or nullptr without an output.
    void outputKnown(SoundSystem* backEnd);
    // The sound system goes first (at the program's end): nothing is waited for any longer.
    void systemGone() { m_system = nullptr; }
    bool openOn(SoundSystem& backEnd, QString* error);
    void prepareForPlaying();

    SoundSystemStandIn* m_system;
    QString m_fileName;
    bool m_waiting = false;
    std::unique_ptr<WavePlayer> m_player;
};
