#pragma once

#include <QString>
#include <QtGlobal>

// The player-count box of the tool row holds one character and offers "1" to "4".
struct PlayerBoxChange {
    QString text;       // what the box shows afterwards
    qint32 playerCount; // the new player count
};

// Applies a new text of the player box: a text that is not a whole number brings back the current
// count; a number below 1 becomes "1", one above 3 becomes "4"; the count is the number then shown.
PlayerBoxChange playerBoxChanged(const QString& text, qint32 currentPlayerCount);
