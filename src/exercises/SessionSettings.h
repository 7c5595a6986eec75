#pragma once

#include <QtGlobal>

// The program-wide drill settings. The main window owns the one instance; the tool row's spin
// edits and player box write it, the drills read it at the moment they need a value.
struct SessionSettings {
    qint32 numberRange = 12;     // largest operand
    qint32 taskCount = 10;       // tasks per drill
    qint32 timeLimitTicks = 100; // time limit per task in tenths of a second
    qint32 playerCount = 1;      // 1 to 4
    qint32 exerciseType = 1;     // the drill chosen last, as stored; exerciseTypeOf() names it
    qint32 newPlayerNo = 1;      // player number of the exercise window being created
};
