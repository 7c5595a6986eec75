#pragma once

#include "platform/WavePlayer.h"

#include <QObject>
#include <memory>

class QSoundEffect;
class QtSoundSystem;

// A wave player on Qt Multimedia. The file is checked when it is opened, so that a missing or
// unplayable file is reported at once; so is a machine without sound output, once the sound
// system's output is prepared. A player opened before that waits for it: it counts as loaded and
// gets its sound when the output is prepared, or when it is first played.
class QtWavePlayer : public QObject, public WavePlayer {
    Q_OBJECT

public:
    // Without a sound system the output is asked for at every opening.
    explicit QtWavePlayer(QtSoundSystem* system = nullptr, QObject* parent = nullptr);
    ~QtWavePlayer() override;

    void close() override;
    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    bool open(QString* error) override;
    bool isLoaded() const override { return m_effect != nullptr || m_waiting; }
    void play() override;
    void playThen(std::function<void()> then) override;

    // What Qt Multimedia itself reports of the loaded sound: decoded and ready, failed, and how
    // often it has started playing on the audio output.
    bool isReady() const;
    bool hasFailed() const;
    int startedPlays() const { return m_startedPlays; }
    // Whether the player waits for the sound system's output to be prepared.
    bool isWaiting() const { return m_waiting; }

    // The sound system's output is known now: the waiting player loads its sound, or holds none.
    void outputKnown(bool available);
    static QString noOutputText();

private:
    void load();
    void prepareForPlaying();

    QtSoundSystem* m_system;
    bool m_waiting = false;
    QString m_fileName;
    QSoundEffect* m_effect = nullptr;
    qint64 m_durationMs = 0;
    int m_startedPlays = 0;
};
