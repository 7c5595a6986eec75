/*
 * Loads one wave file into a sound effect and plays it, with an optional step to run afterwards.
 * open() drops the former sound, has the sound system prepare its output, checks the file, and
 * only then makes the effect, so after a failure nothing is loaded. A new file name counts from
 * the next open() on.
 */
#include "QtWavePlayer.h"

#include "QtSoundSystem.h"
#include "platform/WaveFormat.h"

#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

QtWavePlayer::QtWavePlayer(QtSoundSystem& system, QObject* parent)
    : QObject(parent)
    , m_system(system) {}

QtWavePlayer::~QtWavePlayer() = default;

QString QtWavePlayer::noOutputText() {
    return tr("No audio output device is available.");
}

void QtWavePlayer::close() {
    delete m_effect;
    m_effect = nullptr;
    m_durationMs = 0;
}

bool QtWavePlayer::open(QString* error) {
    close();
    if (!m_system.prepareOutput(error))
        return false;
    const WaveFormat format = WaveFormat::inspect(m_fileName);
    if (!format.valid) {
        *error = format.error;
        return false;
    }
    m_durationMs = format.durationMs;
    m_effect = new QSoundEffect(this);
    // playingChanged comes at the end of a sound too, so only the changes to playing are counted.
    connect(m_effect, &QSoundEffect::playingChanged, this, [this] {
        if (m_effect->isPlaying())
            ++m_startedPlays;
    });
    m_effect->setSource(QUrl::fromLocalFile(m_fileName));
    return true;
}

bool QtWavePlayer::isReady() const {
    return m_effect && m_effect->status() == QSoundEffect::Ready;
}

bool QtWavePlayer::hasFailed() const {
    return m_effect && m_effect->status() == QSoundEffect::Error;
}

void QtWavePlayer::play() {
    if (m_effect)
        m_effect->play();
}

void QtWavePlayer::playThen(std::function<void()> then) {
    // With nothing loaded the step still runs, at once, so that a sequence of steps goes on.
    if (!m_effect) {
        if (then)
            then();
        return;
    }
    // A 1000 ms sound is followed by its step after 1030 ms, unless the player is destroyed
    // before.
    m_effect->play();
    // The next step runs when the sound has ended; the event loop goes on meanwhile.
    QTimer::singleShot(m_durationMs + 30, this, [then = std::move(then)] {
        if (then)
            then();
    });
}
