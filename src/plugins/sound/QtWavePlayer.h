#pragma once

#include "platform/WavePlayer.h"

#include <QObject>

class QSoundEffect;
class QtSoundSystem;

// A wave player on Qt Multimedia. The file is checked when it is opened, so that a missing or
// unplayable file is reported at once, and so is a machine without sound output. What Qt Multimedia
// itself reports of the loaded sound is readable through the properties, for the program's tests
// and benchmarks, which see the plug-in's objects through the interfaces only.
class QtWavePlayer : public QObject, public WavePlayer {
    Q_OBJECT
    // Decoded and ready to play.
    Q_PROPERTY(bool ready READ isReady)
    // Qt Multimedia could not load the sound.
    Q_PROPERTY(bool failed READ hasFailed)
    // How often the sound has started playing on the audio output.
    Q_PROPERTY(int startedPlays READ startedPlays)

public:
    explicit QtWavePlayer(QtSoundSystem& system, QObject* parent = nullptr);
    ~QtWavePlayer() override;

    void close() override;
    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    bool open(QString* error) override;
    bool isLoaded() const override { return m_effect != nullptr; }
    void play() override;
    void playThen(std::function<void()> then) override;

    bool isReady() const;
    bool hasFailed() const;
    int startedPlays() const { return m_startedPlays; }

    static QString noOutputText();

private:
    QtSoundSystem& m_system;
    QString m_fileName;
    QSoundEffect* m_effect = nullptr;
    qint64 m_durationMs = 0;
    int m_startedPlays = 0;
};
