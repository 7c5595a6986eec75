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

    // A window whose captions and hints the text sets write, found by its object name. One added
    // after a set was applied (a window built when first opened) gets that set's texts at once.
    void addWindow(QWidget* window);
    // The read-me window, built when it is first shown: it loads the read-me of the language in force,
    // and each later text set loads its own into it.
    void setReadmeWindow(ReadmeWindow* readme);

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
    // The texts made from others for one of the long-lived windows.
    void copyDerivedTexts(QStringView window);
    void loadLanguageWave(Wave wave, const QString& file, const QString& fallback);
    void setHint(QStringView window, QStringView control, const QString& hint) const;
    void setCaption(QStringView window, QStringView control, const QString& caption) const;

    Services m_services;
    QtTranslations m_qtTranslations;
    ReadmeWindow* m_readme = nullptr;
    // The read-me the window shows: that of the set applied last, or of an earlier one when the
    // later one had no read-me file.
    QString m_readmeFile;
    QString m_helpFile;
    ControlTexts m_controls;
    QStringList m_languageLines;
    QString m_languageFileName;
};
