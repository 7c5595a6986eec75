#pragma once

#include "exercises/SessionSettings.h"

#include <QString>
#include <QStringList>

// The settings file held in memory: a list of text lines whose index is their meaning. After
// loading it always has at least 18 lines; further lines are kept and written back unchanged.
class SettingsLines {
public:
    enum Line {
        Language = 0,
        TimeLimitTicks = 1,
        NumberRange = 2,
        TaskCount = 3,
        PlayerCount = 4,
        Sound = 5,
        Stress = 6,
        EnterName = 7,
        TimeLimit = 8,
        ExerciseType = 9,
        Lock = 12,
        PasswordVerifier = 13,
        DataRoot = 14,
        SoundAvailability = 15,
        NoResultsTable = 16,
    };
    static constexpr int MinimumLines = 18;
    // No line means anything longer: the longest values are a folder path (line 14) and a language
    // file's name (line 0). A longer line is cut on reading, as lines of language files are, so that
    // a damaged file cannot make the program carry megabytes of text into its windows and messages.
    static constexpr qsizetype MaxLineLength = 4096;
    static constexpr const char* FileName = "Quentara.ini";

    // The switch states that the file restores at start-up.
    struct Switches {
        bool sound = true;
        bool stress = false;
        bool enterName = false;
        bool timeLimit = false;
        bool noResultsTable = false;
        bool lock = false;
    };

    SettingsLines();

    // Reads the file; a missing or unreadable file leaves every line empty. Pads to 18 lines and
    // cuts every line after MaxLineLength characters. A line that is not valid UTF-8 is read as
    // Windows-1252, the encoding of files from Windows.
    void load(const QString& path);
    // Replaces the file with all lines (CR LF after each). Returns false and fills *error on failure.
    bool save(const QString& path, QString* error = nullptr) const;

    QString line(int index) const;
    // Replaces a line's text; lines are never inserted or deleted.
    void setLine(int index, const QString& text);
    const QStringList& lines() const { return m_lines; }

    // The five numbers of lines 1 to 4 and 9 read as one block: one text that is not a whole
    // number (an empty line 4 included) gives all five their defaults.
    SessionSettings readNumbers() const;
    Switches readSwitches() const;
    // Brings lines 1 to 9 and 16 up to date before the file is written at close.
    void storeForClose(const SessionSettings& numbers, const Switches& switches);

private:
    QStringList m_lines;
    // Each line as it was read, as text and as the bytes of the file: a line whose text is the same
    // at saving goes back as those bytes, so that text the program does not use (or does not
    // change) keeps its encoding, a Windows code page from an older computer included.
    QStringList m_readTexts;
    QList<QByteArray> m_readBytes;
};

// A whole number as the settings file and the spin edits read it: optional sign and decimal
// digits, within the 32-bit signed range. Anything else is not a whole number.
bool parseWholeNumber(const QString& text, qint32* value);
