#pragma once

class EngineError;

// What the store has to tell its user, handed to the side of the program that talks to the user: a
// patient write that stays busy asks whether to go on waiting, and an error that ended an operation
// is passed on to be shown. The store itself shows nothing.
class StoreReports {
public:
    virtual ~StoreReports() = default;

    // After RecordNumbers::MaxAttempts refused attempts: true to wait another round, false to give up.
    virtual bool keepWaiting() = 0;
    // An error that ended the operation at hand, to be shown with all its entries.
    virtual void failed(const EngineError& error) = 0;
};
