#pragma once

#include "platform/SoundBackEnd.h"

#include <QObject>

// The root object of the sound plug-in: sound systems on Qt Multimedia.
class SoundPlugin : public QObject, public SoundBackEnd {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundBackEnd_iid)
    Q_INTERFACES(SoundBackEnd)

public:
    std::unique_ptr<SoundSystem> createSoundSystem() override;
};
