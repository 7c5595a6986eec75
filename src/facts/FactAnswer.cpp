#include "FactAnswer.h"

std::optional<TaskVerdict> verdictOf(QStringView stored) {
    for (TaskVerdict verdict :
         {TaskVerdict::Correct, TaskVerdict::Wrong, TaskVerdict::Unreduced, TaskVerdict::Late, TaskVerdict::Skipped})
        if (stored == AnsweredTask::verdictText(verdict))
            return verdict;
    return std::nullopt;
}
