#pragma once

#include "platform/Clock.h"

// A clock that moves only when the test moves it.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return current; }
    void advanceSeconds(qint64 seconds) { current = current.addSecs(seconds); }
    void advanceMillis(qint64 millis) { current = current.addMSecs(millis); }

    QDateTime current = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
};
