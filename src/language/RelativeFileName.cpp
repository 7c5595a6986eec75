/*
 * Turns backslashes into slashes first, so that the checks need to know only one separator, and
 * returns an empty text for a refused path.
 */
#include "RelativeFileName.h"

#include <QStringList>

QString safeRelativeFileName(const QString& name) {
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        return {};
    if (path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':'))
        return {};
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        // Only a whole component counts: "a..b" passes.
        if (part == QLatin1String(".."))
            return {};
    }
    return path;
}
