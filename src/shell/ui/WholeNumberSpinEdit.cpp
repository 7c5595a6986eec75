/*
 * The line edit's text is the only value kept: stepping parses it, adds to it and writes it back.
 * Typing, stepping and setText therefore all report through the one forwarded signal.
 */
#include "WholeNumberSpinEdit.h"

#include "shell/SettingsLines.h"
#include "shell/SpinEditRule.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

WholeNumberSpinEdit::WholeNumberSpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &WholeNumberSpinEdit::textChanged);
}

QString WholeNumberSpinEdit::text() const {
    return lineEdit()->text();
}

void WholeNumberSpinEdit::setText(const QString& text) {
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void WholeNumberSpinEdit::stepBy(int steps) {
    qint32 value = 0;
    // Text that is not a number counts as 0, so one step up gives 1.
    if (!parseWholeNumber(text(), &value))
        value = 0;
    // Added in 64 bits, so a step up from 2147483647 stays there instead of overflowing.
    const qint64 next = std::clamp<qint64>(qint64(value) + steps, std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max());
    setText(QString::number(next));
}

// Judges characters, not their order or the number's range; an empty text is acceptable.
QValidator::State WholeNumberSpinEdit::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!SpinEditRule::isAllowedCharacter(c)) {
            if (m_refused)
                m_refused();
            return QValidator::Invalid;
        }
    }
    return QValidator::Acceptable;
}
