#pragma once

// Where a drill stands; the enabled states of the New and OK buttons follow from it.
enum class DrillState {
    Idle,   // no task yet: New enabled, OK disabled
    Open,   // a task waits for its answer: New disabled, OK enabled
    Solved, // the task was answered correctly and the drill goes on: New enabled, OK disabled
    Done,   // the drill has ended: both disabled
};
