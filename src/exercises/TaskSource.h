#pragma once

#include "Task.h"
#include "TaskGenerators.h"

class RandomSource;

// Where a whole-number drill takes its tasks from. The session asks it for each task it poses: the
// ordinary drills draw them at random (GeneratedTasks), the review of a player's weak facts takes
// them from that player's history (ReviewTasks).
class TaskSource {
public:
    virtual ~TaskSource() = default;
    virtual Task nextTask(RandomSource& random, qint64 numberRange) = 0;
};

// The tasks of one of the ordinary drills: each drawn by its generator.
class GeneratedTasks : public TaskSource {
public:
    explicit GeneratedTasks(TaskGenerator generate)
        : m_generate(generate) {}

    Task nextTask(RandomSource& random, qint64 numberRange) override { return m_generate(random, numberRange); }

private:
    TaskGenerator m_generate;
};
