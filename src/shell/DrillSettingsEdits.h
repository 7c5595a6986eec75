#pragma once

#include "exercises/SessionSettings.h"

#include <QString>
#include <functional>
#include <optional>

// The drill settings as the tool row's boxes change them. Every new text of a box comes here,
// whoever wrote it: typed, stepped, set by the program or by assistive technology through the
// accessibility interfaces, which a disabled box does not stop. While the lock is on no value
// changes, and the box is told to show the value it keeps.
class DrillSettingsEdits {
public:
    enum class Box { NumberRange, TaskCount, Seconds, Players };

    DrillSettingsEdits(SessionSettings& session, std::function<bool()> locked);

    // Takes the new text of a box. Returns the text the box must show instead, when there is one:
    // the corrected value (below 1, above the seconds' limit, not a player count), or while locked
    // the value kept. Showing it comes here again and is then taken as it is.
    std::optional<QString> change(Box box, const QString& text);
    // The text that shows the box's value now.
    QString shownText(Box box) const;

private:
    SessionSettings& m_session;
    std::function<bool()> m_locked;
};
