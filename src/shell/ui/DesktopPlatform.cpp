/*
 * Owns the platform services of the running program and routes message box help requests.
 */
#include "DesktopPlatform.h"

DesktopPlatform::DesktopPlatform(std::function<QString()> helpFile)
    : m_helpFile(std::move(helpFile))
    , m_dialogs({}, [this](int topic) {
        // Both functions are looked up at each request, so setting them later still works.
        if (m_helpRequest)
            m_helpRequest(topic);
        else if (m_helpFile)
            m_help.showTopic(m_helpFile(), topic);
    }) {}

MainWindowServices DesktopPlatform::services(const ProgramFolders& folders) {
    return MainWindowServices{m_sound, m_dialogs, m_help, m_random, m_clock, folders};
}
