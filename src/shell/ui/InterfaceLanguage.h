#pragma once

#include "ControlTexts.h"
#include "QtTranslations.h"
#include "platform/Wave.h"
#include "shell/ProgramFolders.h"

#include <QStringList>

class Messages;
class ProgramSounds;
class SettingsLines;
class ReadmeWindow;
class TextSlots;
struct MainMenu;
struct SessionSettings;
struct TextSet;

// The interface language: the built-in English and German sets, language files, and the texts
// derived from those of the set. It writes the text slots, the captions and hints of the
// long-lived windows, line 0 of the settings, the help-file name and the two language-dependent
// wave players.
class InterfaceLanguage {
public:
    struct Services {
        QWidget* mainWindow;
        const MainMenu& menu;
        SettingsLines& settings;
        const SessionSettings& session;
        TextSlots& texts;
        Messages& messages;
        ProgramSounds& sounds;
        ProgramFolders folders;
    };

    explicit InterfaceLanguage(Services services);

    void addWindow(QWidget* window) { m_controls.addWindow(window); }
    void setReadmeWindow(ReadmeWindow* readme) { m_readme = readme; }

    // Qt's own texts and the sound system's messages in the language the settings name, before the
    // text sets are applied: the first sounds are loaded earlier than that.
    void prepareQtTexts(const QString& settingsEntry);
    void SetEnglishTexts();
    void SetGermanTexts();
    // At start-up: German for exactly "Deutsch", else English; then an entry that names neither
    // is taken as a language file.
    void applyStartupChoice();
    void chooseLanguageFile();
    void chooseOtherLanguage() { applyLanguageFile(); }
    void LoadLanguageFile(const QString& name);
    void applyLanguageFile();
    void CopyDerivedTexts();

    const QStringList& languageLines() const { return m_languageLines; }
    QString languageFileName() const { return m_languageFileName; }
    void setLanguageFileName(const QString& name) { m_languageFileName = name; }
    const ControlTexts& controls() const { return m_controls; }
    // The help file of the interface language.
    QString helpFile() const { return m_helpFile; }

private:
    void applyTextSet(const TextSet& set, QAction* item);
    void loadLanguageWave(Wave wave, const QString& file, const QString& fallback);
    void setHint(QStringView window, QStringView control, const QString& hint) const;
    void setCaption(QStringView window, QStringView control, const QString& caption) const;

    Services m_services;
    QtTranslations m_qtTranslations;
    ReadmeWindow* m_readme = nullptr;
    QString m_helpFile;
    ControlTexts m_controls;
    QStringList m_languageLines;
    QString m_languageFileName;
};
