#pragma once

#include "SoundSystem.h"

#include <QList>
#include <QString>
#include <memory>

class WavePlayerStandIn;

// The program's sound system: it stands in for the sound plug-in's (SoundBackEnd) until the sound
// output is first needed, so that a start that plays nothing loads neither the plug-in nor Qt
// Multimedia nor the sound server's library. The players it makes check their files at once and
// wait; prepareOutput(), or the first sound that is played, loads the plug-in, connects to the
// output and hands each waiting player a player of the plug-in. A plug-in that is missing or
// cannot be loaded means no sound output, with the same message as a machine without one.
//
// It outlives its players.
class SoundSystemStandIn : public SoundSystem {
public:
    // The plug-in's short name for PluginLibrary; the program's is "sound".
    explicit SoundSystemStandIn(QString pluginName = QStringLiteral("sound"));
    ~SoundSystemStandIn() override;
    SoundSystemStandIn(const SoundSystemStandIn&) = delete;
    SoundSystemStandIn& operator=(const SoundSystemStandIn&) = delete;

    std::unique_ptr<WavePlayer> createPlayer() override;
    void playFile(const QString& path) override;
    void beep(BeepKind kind) override;
    bool outputPrepared() const override { return m_prepared; }
    bool prepareOutput(QString* error) override;

    // The plug-in's sound system on a prepared output; nullptr before, and without an output.
    SoundSystem* backEnd() const { return m_backEnd.get(); }
    // Why a prepared output did not come about: the plug-in's load error, or empty when the plug-in
    // loaded and the machine has no output. For the log; the user is told noOutputText().
    QString loadError() const { return m_loadError; }
    static QString noOutputText();

private:
    friend class WavePlayerStandIn;
    void waitForOutput(WavePlayerStandIn* player);
    void stopWaiting(WavePlayerStandIn* player);

    QString m_pluginName;
    bool m_prepared = false;
    QString m_loadError;
    std::unique_ptr<SoundSystem> m_backEnd;
    QList<WavePlayerStandIn*> m_waiting;
};
