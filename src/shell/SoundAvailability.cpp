/*
 * Works out the next marker and whether to report; an empty marker still allows a report.
 */
#include "SoundAvailability.h"

SoundAvailability SoundAvailability::afterLoad(bool loaded, const QString& marker) {
    if (loaded)
        return {QString::fromLatin1(Available), false};
    return {QString::fromLatin1(Unavailable), marker != QLatin1String(Unavailable)};
}
