/*
 * Plays beeps and wave files, and makes players that refer back to this system. Both kinds of
 * playing go through prepareOutput() first, which asks for the devices once and keeps the answer,
 * even a negative one. Beep effects are kept and reused, while a file played by name gets its own
 * effect, deleted after the sound.
 */
#include "QtSoundSystem.h"

#include "QtWavePlayer.h"
#include "platform/WaveFormat.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

QtSoundSystem::QtSoundSystem(QObject* parent)
    : QObject(parent) {}

std::unique_ptr<WavePlayer> QtSoundSystem::createPlayer() {
    return std::make_unique<QtWavePlayer>(*this);
}

bool QtSoundSystem::prepareOutput(QString* error) {
    if (!m_prepared) {
        m_prepared = true;
        // The first question for the output devices connects to the sound server.
        m_available = !QMediaDevices::audioOutputs().isEmpty();
        // Loaded now, so that the first beep of each kind sounds before its message box, not after.
        if (m_available)
            for (BeepKind kind : {BeepKind::Error, BeepKind::Question, BeepKind::Default})
                beepEffect(kind);
    }
    if (!m_available && error)
        *error = QtWavePlayer::noOutputText();
    return m_available;
}

void QtSoundSystem::playFile(const QString& path) {
    if (!prepareOutput(nullptr))
        return;
    const WaveFormat format = WaveFormat::inspect(path);
    if (!format.valid)
        return; // played by name without any report
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    // The half second on top leaves room for a late start: a 2000 ms file frees its effect after
    // 2500 ms.
    QTimer::singleShot(format.durationMs + 500, effect, &QObject::deleteLater);
}

void QtSoundSystem::beep(BeepKind kind) {
    if (!prepareOutput(nullptr))
        return;
    if (QSoundEffect* effect = beepEffect(kind))
        effect->play();
}

QSoundEffect* QtSoundSystem::beepEffect(BeepKind kind) {
    // The kind's value indexes both the names below and m_beeps, so the order of BeepKind must
    // stay error, question, default.
    const auto index = static_cast<size_t>(kind);
    if (!m_beeps[index]) {
        static const char* const names[] = {"qrc:/beeps/error.wav", "qrc:/beeps/question.wav",
                                            "qrc:/beeps/default.wav"};
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QString::fromLatin1(names[index])));
        m_beeps[index] = effect;
    }
    return m_beeps[index];
}
