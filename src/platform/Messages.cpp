/*
 * Pairs each kind of message with its beep and passes the text on to the dialogs. In every method
 * the beep is requested before the dialog, so the alert does not wait for the user's answer. The
 * sound system and the dialogs are held by reference and must outlive this object.
 */
#include "Messages.h"

#include "EngineError.h"
#include "SoundSystem.h"

Messages::Messages(SoundSystem& sound, UserDialogs& dialogs)
    : m_sound(sound)
    , m_dialogs(dialogs) {}

void Messages::error(const QString& text, int helpTopic) {
    m_sound.beep(BeepKind::Error);
    m_dialogs.showMessage(MessageKind::Error, text, helpTopic);
}

void Messages::warning(const QString& text, int helpTopic) {
    m_sound.beep(BeepKind::Error);
    m_dialogs.showMessage(MessageKind::Warning, text, helpTopic);
}

bool Messages::warningYesCancel(const QString& text) {
    m_sound.beep(BeepKind::Error);
    return m_dialogs.askYesCancel(text);
}

bool Messages::question(const QString& text, bool noIsDefault) {
    m_sound.beep(BeepKind::Question);
    return m_dialogs.askYesNo(text, noIsDefault);
}

void Messages::notice(const QString& text) {
    m_sound.beep(BeepKind::Default);
    m_dialogs.showMessage(MessageKind::Information, text);
}

void Messages::failure(const EngineError& error) {
    // Both overloads end in the text version, which keeps their beep and box the same.
    failure(error.describe());
}

void Messages::failure(const QString& text) {
    m_sound.beep(BeepKind::Error);
    m_dialogs.showMessage(MessageKind::Error, text);
}
