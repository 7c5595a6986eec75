#pragma once

// An exercise window as the launcher sees it: a widget placed in a child window of the main
// window's MDI area, told when that child window becomes the active one. The whole-number and the
// fraction windows implement it.
class ExerciseWindow {
public:
    virtual ~ExerciseWindow() = default;

    // The window became the active exercise window (picked by the user or by the launcher).
    virtual void windowActivated() = 0;
    // Whether the window may close now; a refusing window has told the user why. Asking does not
    // close the window, so the main window can ask every child before it closes any.
    virtual bool mayClose() = 0;
    // Whether the window's drill has ended.
    virtual bool drillFinished() = 0;
};
