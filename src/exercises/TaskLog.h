#pragma once

#include "AnsweredTask.h"

#include <QDateTime>

// The tasks of one player's drill as they are shown and judged, in order: each task with its first
// judgement, the answer typed then and the time it took. Later judgements of the same task (the
// drill asks again after a wrong answer) change nothing.
class TaskLog {
public:
    void clear();
    // A new task is shown; an earlier one still without judgement is skipped.
    void shown(const QString& task, const QDateTime& at);
    // A judgement of the task shown last; only its first one counts.
    void judged(const QString& answer, TaskVerdict verdict, const QDateTime& at);
    // The drill ends: a task shown but not yet judged is skipped.
    void finish(const QDateTime& at);

    const AnsweredTasks& tasks() const { return m_tasks; }

private:
    void close(const QString& answer, TaskVerdict verdict, const QDateTime& at);

    AnsweredTasks m_tasks;
    QDateTime m_shownAt;
    bool m_open = false;
};
