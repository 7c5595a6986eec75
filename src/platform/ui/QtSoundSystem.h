#pragma once

#include "platform/SoundSystem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>

class QSoundEffect;
class QtWavePlayer;

// Sound output through Qt Multimedia: wave players, wave files played by name, and the three
// alert beeps, which are short sounds built into the program. Nothing connects to the sound output
// until prepareOutput(), or the first sound that is played.
class QtSoundSystem : public QObject, public SoundSystem {
    Q_OBJECT

public:
    explicit QtSoundSystem(QObject* parent = nullptr);

    std::unique_ptr<WavePlayer> createPlayer() override;
    void playFile(const QString& path) override;
    void beep(BeepKind kind) override;
    bool outputPrepared() const override { return m_prepared; }
    bool prepareOutput(QString* error) override;

    // A player opened before the output was prepared, made ready by prepareOutput().
    void waitForOutput(QtWavePlayer* player);

private:
    QSoundEffect* beepEffect(BeepKind kind);
    std::array<QSoundEffect*, 3> m_beeps{};
    bool m_prepared = false;
    bool m_available = false;
    QList<QPointer<QtWavePlayer>> m_waiting;
};
