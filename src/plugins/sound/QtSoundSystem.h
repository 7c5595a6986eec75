#pragma once

#include "platform/SoundSystem.h"

#include <QObject>
#include <array>

class QSoundEffect;

// Sound output through Qt Multimedia: wave players, wave files played by name, and the three
// alert beeps, which are short sounds built into the plug-in. Nothing connects to the sound output
// until prepareOutput(), or the first player that is opened or sound that is played. It outlives
// its players.
class QtSoundSystem : public QObject, public SoundSystem {
    Q_OBJECT

public:
    explicit QtSoundSystem(QObject* parent = nullptr);

    std::unique_ptr<WavePlayer> createPlayer() override;
    void playFile(const QString& path) override;
    void beep(BeepKind kind) override;
    bool outputPrepared() const override { return m_prepared; }
    bool prepareOutput(QString* error) override;

private:
    QSoundEffect* beepEffect(BeepKind kind);
    std::array<QSoundEffect*, 3> m_beeps{};
    bool m_prepared = false;
    bool m_available = false;
};
