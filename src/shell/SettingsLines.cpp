/*
 * Reads and writes the settings as indexed text lines and converts them to and from numbers and
 * switches. load() keeps three parallel views of the file: its bytes, their decoded texts and the
 * working lines, of which only the last is padded and edited. save() compares the working lines
 * with the decoded texts to choose between the old bytes and a fresh UTF-8 encoding. Callers edit
 * single lines with setLine() or most of them at once with storeForClose(); nothing reaches the
 * disk before save().
 */
#include "SettingsLines.h"

#include "language/Windows1252.h"
#include "platform/TextLines.h"

#include <limits>

// On failure *value is left untouched, so the caller must test the result. Blanks are not skipped:
// " 5" fails, as do an empty text and a sign alone, while "+07" gives 7.
bool parseWholeNumber(const QString& text, qint32* value) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return false;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the text is.
        // The bound is one above the largest qint32, because 2147483648 is still valid behind a
        // minus sign; without the sign, the range test after the loop refuses it.
        if (magnitude > qint64(std::numeric_limits<qint32>::max()) + 1)
            return false;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<qint32>::max() || result < std::numeric_limits<qint32>::min())
        return false;
    *value = static_cast<qint32>(result);
    return true;
}

SettingsLines::SettingsLines() {
    while (m_lines.size() < MinimumLines)
        m_lines.append(QString());
}

void SettingsLines::load(const QString& path) {
    QList<QByteArray> read;
    if (!TextLines::readBytes(path, &read))
        read.clear(); // missing or unreadable: start as if there were no file
    m_readBytes = read;
    m_readTexts.clear();
    // By reference, so that a cut line also replaces its kept bytes; otherwise save() would find
    // the text unchanged and write the long line back.
    for (QByteArray& bytes : m_readBytes) {
        QString text = Windows1252::decodeText(bytes);
        if (text.size() > MaxLineLength) {
            // Longer than any value the program uses: the rest is dropped, also from the file.
            text.truncate(MaxLineLength);
            bytes = text.toUtf8();
        }
        m_readTexts.append(text);
    }
    m_lines = m_readTexts;
    while (m_lines.size() < MinimumLines)
        m_lines.append(QString());
}

bool SettingsLines::save(const QString& path, QString* error) const {
    // A line break inside a line (a language file's name may hold one) would shift every later line
    // and so change what the next start reads from them; it is written as a blank instead.
    QList<QByteArray> bytes;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // Lines added as padding have no entry in m_readTexts, hence the index test first. A
        // Windows-1252 line that was changed is written as UTF-8; changed back to its old text, it
        // gets its old bytes again.
        if (i < m_readTexts.size() && m_lines.at(i) == m_readTexts.at(i)) {
            bytes.append(m_readBytes.at(i));
            continue;
        }
        QString line = m_lines.at(i);
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        bytes.append(line.toUtf8());
    }
    return TextLines::writeBytes(path, bytes, error);
}

QString SettingsLines::line(int index) const {
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QString();
}

void SettingsLines::setLine(int index, const QString& text) {
    if (index >= 0 && index < m_lines.size())
        m_lines[index] = text;
}

SessionSettings SettingsLines::readNumbers() const {
    const SessionSettings defaults;
    SessionSettings numbers;
    auto read = [this](int index, qint32 whenEmpty, qint32* value) {
        // An empty line takes its own default and does not spoil the block; only text that is
        // present but unreadable does.
        if (line(index).isEmpty()) {
            *value = whenEmpty;
            return true;
        }
        return parseWholeNumber(line(index), value);
    };
    qint32 players = 0;
    // The chain stops at the first bad line and leaves the numbers partly filled, which is why a
    // failure returns the untouched defaults. Lines "600", "abc", "10" therefore lose the valid
    // 600 as well.
    const bool ok = read(TimeLimitTicks, defaults.timeLimitTicks, &numbers.timeLimitTicks) &&
                    read(NumberRange, defaults.numberRange, &numbers.numberRange) &&
                    read(TaskCount, defaults.taskCount, &numbers.taskCount) &&
                    parseWholeNumber(line(PlayerCount), &players) &&
                    read(ExerciseType, defaults.exerciseType, &numbers.exerciseType);
    if (!ok)
        return defaults;
    // An out-of-range player count becomes 1, not the nearest bound.
    numbers.playerCount = players >= 1 && players <= 4 ? players : 1;
    return numbers;
}

SettingsLines::Switches SettingsLines::readSwitches() const {
    Switches switches;
    // Sound is compared with its "off" text and the others with their "on" text, so an empty or
    // unknown line yields the default: sound on, the rest off. The comparison is exact, including
    // upper and lower case.
    switches.sound = line(Sound) != QLatin1String("sound off");
    switches.stress = line(Stress) == QLatin1String("stress on");
    switches.enterName = line(EnterName) == QLatin1String("enter name on");
    switches.timeLimit = line(TimeLimit) == QLatin1String("TimeLimit");
    switches.noResultsTable = line(NoResultsTable) == QLatin1String("No results table");
    switches.lock = line(Lock) == QLatin1String("Mogeln verhindern");
    return switches;
}

// The texts must match those readSwitches() compares with. switches.lock is not stored here: the
// lock's line is written by CheatLock when the lock is switched.
void SettingsLines::storeForClose(const SessionSettings& numbers, const Switches& switches) {
    setLine(TimeLimitTicks, QString::number(numbers.timeLimitTicks));
    setLine(NumberRange, QString::number(numbers.numberRange));
    setLine(TaskCount, QString::number(numbers.taskCount));
    setLine(PlayerCount, QString::number(numbers.playerCount));
    setLine(Sound, switches.sound ? QStringLiteral("sound on") : QStringLiteral("sound off"));
    setLine(Stress, switches.stress ? QStringLiteral("stress on") : QStringLiteral("stress off"));
    setLine(EnterName, switches.enterName ? QStringLiteral("enter name on") : QStringLiteral("enter name off"));
    setLine(TimeLimit, switches.timeLimit ? QStringLiteral("TimeLimit") : QStringLiteral("No TimeLimit"));
    setLine(NoResultsTable,
            switches.noResultsTable ? QStringLiteral("No results table") : QStringLiteral("Enable results"));
    setLine(ExerciseType, QString::number(numbers.exerciseType));
}
