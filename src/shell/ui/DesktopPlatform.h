#pragma once

#include "MainWindowServices.h"
#include "platform/Clock.h"
#include "platform/SoundSystemStandIn.h"
#include "platform/SystemRandomSource.h"
#include "platform/ui/QtHelpSystem.h"
#include "platform/ui/QtUserDialogs.h"

#include <functional>

// The real sound (the sound plug-in's, loaded when first needed), dialogs, help viewer, random
// source and clock that the running program uses.
class DesktopPlatform {
public:
    // helpFile tells which help file the Help button of a message box opens.
    explicit DesktopPlatform(std::function<QString()> helpFile = {});

    MainWindowServices services(const ProgramFolders& folders);
    void setHelpFile(std::function<QString()> helpFile) { m_helpFile = std::move(helpFile); }
    // When set, the Help button of a message box asks this instead, which can tell the user about
    // a help file that cannot be read.
    void setHelpRequest(std::function<void(int)> request) { m_helpRequest = std::move(request); }

private:
    std::function<QString()> m_helpFile;
    std::function<void(int)> m_helpRequest;
    SoundSystemStandIn m_sound;
    QtHelpSystem m_help;
    QtUserDialogs m_dialogs;
    SystemRandomSource m_random;
    SystemClock m_clock;
};
