/*
 * Brings a typed player count into the range 1 to 4; an emptied box holds no number either and so
 * gets the current count back.
 */
#include "PlayerBox.h"

PlayerBoxChange playerBoxChanged(const QString& text, qint32 currentPlayerCount) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        return {QString::number(currentPlayerCount), currentPlayerCount};
    if (number < 1)
        return {QStringLiteral("1"), 1};
    if (number > 3)
        return {QStringLiteral("4"), 4};
    return {text, number};
}
