#pragma once

#include "exercises/AnsweredTask.h"

#include <QString>
#include <QStringView>
#include <optional>

// The verdict of its stored word ("correct", "wrong", "unreduced", "late", "skipped"); nothing for
// any other word.
std::optional<TaskVerdict> verdictOf(QStringView stored);

// One stored answer to a task of a fact.
struct FactAnswer {
    TaskVerdict verdict = TaskVerdict::Correct;
    qint64 millis = 0; // from the task shown to the answer
    QString datum;     // the result's stored date and time, "YYYY-MM-DD HH:MM:SS"
    qint64 datNr = 0;  // the result, which orders results stored within one second
    int pos = 0;       // the task's place in its drill
    QString task;      // the task as posed: "56/8"
};
