/*
 * Puts off loading the sound plug-in until a sound or prepareOutput() needs it. Players register
 * through waitForOutput(), and the first prepareOutput() settles the back end and then informs
 * them all. File playing and beeps go through the same step, and are dropped without an output.
 */
#include "SoundSystemStandIn.h"

#include "PluginLibrary.h"
#include "SoundBackEnd.h"
#include "WavePlayerStandIn.h"

#include <QCoreApplication>
#include <QDebug>
#include <utility>

SoundSystemStandIn::SoundSystemStandIn(QString pluginName)
    : m_pluginName(std::move(pluginName)) {}

SoundSystemStandIn::~SoundSystemStandIn() {
    for (WavePlayerStandIn* player : std::as_const(m_waiting))
        player->systemGone();
}

QString SoundSystemStandIn::noOutputText() {
    return QCoreApplication::translate("SoundSystemStandIn", "No audio output device is available.");
}

std::unique_ptr<WavePlayer> SoundSystemStandIn::createPlayer() {
    return std::make_unique<WavePlayerStandIn>(*this);
}

bool SoundSystemStandIn::prepareOutput(QString* error) {
    if (!m_prepared) {
        // Set before the work, so a failed attempt is not repeated and a nested call does not load
        // again.
        m_prepared = true;
        if (auto* plugin = PluginLibrary::load<SoundBackEnd>(m_pluginName, &m_loadError)) {
            std::unique_ptr<SoundSystem> system = plugin->createSoundSystem();
            // A system without an output is discarded, leaving m_backEnd null.
            if (system && system->prepareOutput(nullptr))
                m_backEnd = std::move(system);
        } else {
            qWarning().noquote() << "No sound: the sound plug-in cannot be loaded:" << m_loadError;
        }
        // The list is emptied first, so a player that registers or leaves during its call does not
        // disturb the loop.
        const auto waiting = std::exchange(m_waiting, {});
        for (WavePlayerStandIn* player : waiting)
            player->outputKnown(m_backEnd.get());
    }
    if (!m_backEnd && error)
        *error = noOutputText();
    return m_backEnd != nullptr;
}

void SoundSystemStandIn::playFile(const QString& path) {
    if (prepareOutput(nullptr))
        m_backEnd->playFile(path);
}

void SoundSystemStandIn::beep(BeepKind kind) {
    if (prepareOutput(nullptr))
        m_backEnd->beep(kind);
}

void SoundSystemStandIn::waitForOutput(WavePlayerStandIn* player) {
    // Keeps a player from being informed twice.
    if (!m_waiting.contains(player))
        m_waiting.append(player);
}

void SoundSystemStandIn::stopWaiting(WavePlayerStandIn* player) {
    m_waiting.removeAll(player);
}
