#pragma once

#include "platform/SoundSystem.h"

#include <QObject>
#include <array>

class QSoundEffect;

// Sound output through Qt Multimedia: wave players, wave files played by name, and the three
// alert beeps, which are short sounds built into the program.
class QtSoundSystem : public QObject, public SoundSystem {
    Q_OBJECT

public:
    explicit QtSoundSystem(QObject* parent = nullptr);

    std::unique_ptr<WavePlayer> createPlayer() override;
    void playFile(const QString& path) override;
    void beep(BeepKind kind) override;

private:
    QSoundEffect* beepEffect(BeepKind kind);
    std::array<QSoundEffect*, 3> m_beeps{};
};
