#pragma once

#include "exercises/AnsweredTask.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// A stored date and time "YYYY-MM-DD HH:MM:SS" as the number YYYYMMDDHHMMSS, which orders as the
// text does; 0 for a text of another form.
qint64 whenOf(QByteArrayView datum);

// One stored answer to a task of a fact.
struct FactAnswer {
    TaskVerdict verdict = TaskVerdict::Correct;
    qint64 millis = 0; // from the task shown to the answer
    QString datum;     // the result's stored date and time, "YYYY-MM-DD HH:MM:SS"
    qint64 when = 0;   // the same as the number YYYYMMDDHHMMSS, for ordering; 0 for a date in another form
    qint64 datNr = 0;  // the result, which orders results stored within one second
    int pos = 0;       // the task's place in its drill
    QString task;      // the task as posed: "56/8"
};
