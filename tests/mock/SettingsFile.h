#pragma once

#include "shell/SettingsLines.h"

#include <QString>
#include <QStringList>

// The lines of a settings file for a test to start the program on, each set by its name:
// SettingsFile().language("English").players(3).stress(true).lines(). A line the test leaves alone
// holds what the program itself writes for its default; the lines that the program keeps empty
// until something happens (language file, lock, password, data folder, sound test) are empty.
class SettingsFile {
public:
    SettingsFile() {
        m_lines = QStringList(SettingsLines::MinimumLines);
        timeLimitTicks(100).range(12).tasks(10).players(1).exerciseType(1);
        sound(true).stress(false).enterName(false).timeLimit(false).noResultsTable(false);
    }

    SettingsFile& language(const QString& settingsName) { return line(SettingsLines::Language, settingsName); }
    SettingsFile& timeLimitTicks(int tenths) { return number(SettingsLines::TimeLimitTicks, tenths); }
    SettingsFile& range(int largestOperand) { return number(SettingsLines::NumberRange, largestOperand); }
    SettingsFile& tasks(int count) { return number(SettingsLines::TaskCount, count); }
    SettingsFile& players(int count) { return number(SettingsLines::PlayerCount, count); }
    SettingsFile& exerciseType(int type) { return number(SettingsLines::ExerciseType, type); }
    SettingsFile& sound(bool on) { return text(SettingsLines::Sound, on ? "sound on" : "sound off"); }
    SettingsFile& stress(bool on) { return text(SettingsLines::Stress, on ? "stress on" : "stress off"); }
    SettingsFile& enterName(bool on) { return text(SettingsLines::EnterName, on ? "enter name on" : "enter name off"); }
    SettingsFile& timeLimit(bool on) { return text(SettingsLines::TimeLimit, on ? "TimeLimit" : "No TimeLimit"); }
    SettingsFile& locked(bool on) { return text(SettingsLines::Lock, on ? "Mogeln verhindern" : ""); }
    SettingsFile& passwordVerifier(const QString& verifier) { return line(SettingsLines::PasswordVerifier, verifier); }
    SettingsFile& dataRoot(const QString& folder) { return line(SettingsLines::DataRoot, folder); }
    SettingsFile& soundAvailability(const QString& marker) { return line(SettingsLines::SoundAvailability, marker); }
    SettingsFile& noResultsTable(bool on) {
        return text(SettingsLines::NoResultsTable, on ? "No results table" : "Enable results");
    }
    // Any text on a line, for the texts that no setter writes (damaged numbers, odd spellings).
    SettingsFile& line(int index, const QString& value) {
        m_lines[index] = value;
        return *this;
    }

    QStringList lines() const { return m_lines; }

private:
    SettingsFile& text(int index, const char* value) { return line(index, QString::fromLatin1(value)); }
    SettingsFile& number(int index, int value) { return line(index, QString::number(value)); }

    QStringList m_lines;
};
