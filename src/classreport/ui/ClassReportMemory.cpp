#include "ClassReportMemory.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace {
const QString DayFormat = QStringLiteral("yyyy-MM-dd");
// Far more than the three lines need: a damaged file is not read whole.
constexpr qint64 MaxBytes = 4096;
} // namespace

ClassReportMemory ClassReportMemory::load(const QString& path) {
    ClassReportMemory memory;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return memory;
    const QStringList lines = QString::fromUtf8(file.read(MaxBytes)).split(QLatin1Char('\n'));
    const auto line = [&lines](int index) { return lines.value(index).trimmed(); };
    memory.from = QDate::fromString(line(0), DayFormat);
    memory.to = QDate::fromString(line(1), DayFormat);
    if (!memory.hasPeriod())
        memory.from = memory.to = QDate();
    // An exercise name is a word of letters; anything else is no filter.
    const QString name = line(2);
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
        memory.exerciseName = name;
    return memory;
}

bool ClassReportMemory::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = from.toString(DayFormat) + QLatin1Char('\n') + to.toString(DayFormat) + QLatin1Char('\n') +
                         exerciseName + QLatin1Char('\n');
    file.write(text.toUtf8());
    return file.commit();
}
