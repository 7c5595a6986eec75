#pragma once

#include <QString>
#include <QStringView>

// Which text of a control a text set assigns.
enum class TextProperty {
    Caption,
    // "short|long": tool tip and status-bar text; without "|" the text serves as both.
    Hint,
    // The title of one column of a grid; ControlText::column says which.
    ColumnTitle,
};

// The object names of the long-lived windows whose texts a text set changes.
namespace WindowName {
inline constexpr QStringView MainForm = u"MainForm";
inline constexpr QStringView PasswordForm = u"PasswordForm";
inline constexpr QStringView NetDialogForm = u"NetDialogForm";
inline constexpr QStringView ScoreForm = u"ScoreForm";
} // namespace WindowName

// One caption, hint or column title that a text set assigns. Windows and controls are named by
// their objectName; an empty control means the window itself (its caption or its own hint).
struct ControlText {
    QString window;
    QString control;
    TextProperty property = TextProperty::Caption;
    QString text;
    // Only for ColumnTitle: the column of the grid, counted from 0.
    int column = -1;

    friend bool operator==(const ControlText&, const ControlText&) = default;
};
