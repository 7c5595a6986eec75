#pragma once

#include "platform/WavePlayer.h"

#include <QObject>
#include <memory>

class QSoundEffect;

// A wave player on Qt Multimedia. The file is checked when it is opened, so that a missing or
// unplayable file, or a machine without sound output, is reported at once.
class QtWavePlayer : public QObject, public WavePlayer {
    Q_OBJECT

public:
    explicit QtWavePlayer(QObject* parent = nullptr);
    ~QtWavePlayer() override;

    void close() override;
    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    bool open(QString* error) override;
    bool isLoaded() const override { return m_effect != nullptr; }
    void play() override;
    void playThen(std::function<void()> then) override;

    // What Qt Multimedia itself reports of the loaded sound: decoded and ready, failed, and how
    // often it has started playing on the audio output.
    bool isReady() const;
    bool hasFailed() const;
    int startedPlays() const { return m_startedPlays; }

private:
    QString m_fileName;
    QSoundEffect* m_effect = nullptr;
    qint64 m_durationMs = 0;
    int m_startedPlays = 0;
};
