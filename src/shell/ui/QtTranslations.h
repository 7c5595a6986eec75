#pragma once

#include <QTranslator>
#include <memory>

// The texts that Qt and the program's own platform layer show (the buttons of message boxes, the
// file and print dialogs, the sound system's error messages) follow the interface language: German
// for the German texts, English for English and for every language file, whose language Qt does not
// know.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    void useGerman(bool german);

private:
    void removeAll();

    std::unique_ptr<QTranslator> m_qt;
    // Made when German is first used.
    std::unique_ptr<QTranslator> m_program;
    bool m_installed = false;
};
