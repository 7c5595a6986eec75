#pragma once

#include <QtGlobal>

// A window that tells the user what the program is waiting for or working on, with a Cancel button,
// while the program goes on handling events: it does not block. It stays on the screen until the
// object is destroyed.
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;

    // The share done so far, out of the total the indicator was made with; without a total the
    // indicator only shows that the program is busy.
    virtual void setDone(qint64 done) = 0;
    // The user has pressed Cancel (or closed the window).
    virtual bool cancelled() const = 0;
};
