/*
 * Turns a box's text into a session value and back: the lock is tested first, then the text goes
 * through the player rule or the number rule, and a text that needs correcting is handed back to
 * the box.
 */
#include "DrillSettingsEdits.h"

#include "SpinEditRule.h"
#include "exercises/PlayerBox.h"

DrillSettingsEdits::DrillSettingsEdits(SessionSettings& session, std::function<bool()> locked)
    : m_session(session)
    , m_locked(std::move(locked)) {}

QString DrillSettingsEdits::shownText(Box box) const {
    switch (box) {
    case Box::NumberRange:
        return QString::number(m_session.numberRange);
    case Box::TaskCount:
        return QString::number(m_session.taskCount);
    case Box::Seconds:
        // Ten ticks make a second, so 300 ticks show as 30.
        return QString::number(m_session.timeLimitTicks / 10);
    case Box::Players:
        return QString::number(m_session.playerCount);
    }
    return {};
}

std::optional<QString> DrillSettingsEdits::change(Box box, const QString& text) {
    if (m_locked()) {
        // Showing the value kept is no change; anything else is refused.
        const QString kept = shownText(box);
        return text == kept ? std::nullopt : std::optional<QString>(kept);
    }
    if (box == Box::Players) {
        const PlayerBoxChange change = playerBoxChanged(text, m_session.playerCount);
        // The count is stored even when the box must show another text.
        m_session.playerCount = change.playerCount;
        return change.text == text ? std::nullopt : std::optional<QString>(change.text);
    }
    const bool seconds = box == Box::Seconds;
    const SpinEditRule rule =
        SpinEditRule::apply(text, seconds ? std::optional<qint32>(SpinEditRule::MaximumSeconds) : std::nullopt);
    // Nothing is stored yet: the session keeps its old value until the box shows the replacement
    // and that text arrives here.
    if (rule.replacement)
        return rule.replacement;
    if (seconds)
        m_session.timeLimitTicks = rule.value * 10;
    else if (box == Box::NumberRange)
        m_session.numberRange = rule.value;
    else
        m_session.taskCount = rule.value;
    return std::nullopt;
}
