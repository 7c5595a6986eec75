#include "FactAnswer.h"

std::optional<AnswerVerdict> verdictOf(QStringView stored) {
    if (stored == u"correct")
        return AnswerVerdict::Correct;
    if (stored == u"wrong")
        return AnswerVerdict::Wrong;
    if (stored == u"unreduced")
        return AnswerVerdict::Unreduced;
    if (stored == u"late")
        return AnswerVerdict::Late;
    if (stored == u"skipped")
        return AnswerVerdict::Skipped;
    return std::nullopt;
}
