#include "platform/SoundBackEnd.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>

// A sound plug-in for the tests of the program's sound system: its players load a file that exists
// and count their plays, its sound system notes the beeps and files played by name. Built twice:
// once with a sound output, and once (FAKE_SOUND_NO_OUTPUT) for a machine without one.

namespace {
class FakeBackEndPlayer : public QObject, public WavePlayer {
    Q_OBJECT
    Q_PROPERTY(int plays MEMBER m_plays)

public:
    void close() override { m_loaded = false; }
    void setFileName(const QString& path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    bool open(QString* error) override {
        m_loaded = QFileInfo::exists(m_fileName);
        if (!m_loaded)
            *error = QStringLiteral("Cannot open ") + m_fileName;
        return m_loaded;
    }
    bool isLoaded() const override { return m_loaded; }
    void play() override {
        if (m_loaded)
            ++m_plays;
    }
    void playThen(std::function<void()> then) override {
        play();
        if (then)
            then();
    }

private:
    QString m_fileName;
    bool m_loaded = false;
    int m_plays = 0;
};

class FakeBackEndSystem : public QObject, public SoundSystem {
    Q_OBJECT
    Q_PROPERTY(QStringList played MEMBER m_played)

public:
    std::unique_ptr<WavePlayer> createPlayer() override { return std::make_unique<FakeBackEndPlayer>(); }
    void playFile(const QString& path) override { m_played.append(path); }
    void beep(BeepKind kind) override { m_played.append(QStringLiteral("beep %1").arg(static_cast<int>(kind))); }
    bool outputPrepared() const override { return m_prepared; }
    bool prepareOutput(QString* error) override {
        m_prepared = true;
#ifdef FAKE_SOUND_NO_OUTPUT
        if (error)
            *error = QStringLiteral("no output");
        return false;
#else
        Q_UNUSED(error);
        return true;
#endif
    }

private:
    bool m_prepared = false;
    QStringList m_played;
};
} // namespace

class FakeSoundPlugin : public QObject, public SoundBackEnd {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundBackEnd_iid)
    Q_INTERFACES(SoundBackEnd)

public:
    std::unique_ptr<SoundSystem> createSoundSystem() override { return std::make_unique<FakeBackEndSystem>(); }
};

#include "FakeSoundPlugin.moc"
