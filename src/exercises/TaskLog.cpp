/*
 * Keeps at most one task open, the last in the list; a judgement, the next task or the end of the
 * drill closes it with answer, verdict and time.
 */
#include "TaskLog.h"

#include <algorithm>

void TaskLog::clear() {
    m_tasks.clear();
    m_open = false;
}

void TaskLog::shown(const QString& task, const QDateTime& at) {
    if (m_open)
        close(QString(), TaskVerdict::Skipped, at);
    AnsweredTask entry;
    entry.task = task.left(AnsweredTask::TextLength);
    m_tasks.append(entry);
    m_shownAt = at;
    m_open = true;
}

void TaskLog::judged(const QString& answer, TaskVerdict verdict, const QDateTime& at) {
    if (m_open)
        close(answer, verdict, at);
}

void TaskLog::finish(const QDateTime& at) {
    if (m_open)
        close(QString(), TaskVerdict::Skipped, at);
}

// A clock set back meanwhile gives 0 rather than a negative time.
void TaskLog::close(const QString& answer, TaskVerdict verdict, const QDateTime& at) {
    // Needs an open task: each caller checks m_open first, so the list is not empty here.
    AnsweredTask& entry = m_tasks.last();
    entry.answer = answer.trimmed().left(AnsweredTask::TextLength);
    entry.verdict = verdict;
    entry.millis = std::max<qint64>(0, m_shownAt.msecsTo(at));
    m_open = false;
}
