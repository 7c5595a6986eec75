#include "SwitchControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalBlocker>

SwitchControl::SwitchControl(QAction* item, QAbstractButton* button, QIcon offIcon, QIcon onIcon, QObject* parent)
    : QObject(parent)
    , m_item(item)
    , m_button(button)
    , m_offIcon(std::move(offIcon))
    , m_onIcon(std::move(onIcon)) {
    m_item->setCheckable(true);
    connect(m_item, &QAction::triggered, this, [this](bool checked) {
        // A checkable action toggles itself before it reports the click; put the mark back so that
        // the handler sees the state before the click, as it does for the button.
        const QSignalBlocker blocker(m_item);
        m_item->setChecked(!checked);
        emit clicked();
    });
    if (m_button) {
        m_button->setCheckable(true);
        // A click, a key and assistive technology's toggle action all toggle the button, but only
        // the first two report a click. A toggle that does not come from setOn() is a user's click:
        // put the button back, so that the handler sees the state before it, as for the menu item.
        connect(m_button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked == m_item->isChecked())
                return;
            const QSignalBlocker blocker(m_button);
            m_button->setChecked(!checked);
            emit clicked();
        });
    }
    setOn(m_item->isChecked());
}

bool SwitchControl::isOn() const {
    return m_item->isChecked();
}

void SwitchControl::setOn(bool on) {
    m_item->setChecked(on);
    if (m_button) {
        m_button->setChecked(on);
        const QIcon& icon = on ? m_onIcon : m_offIcon;
        if (!icon.isNull())
            m_button->setIcon(icon);
    }
}

void SwitchControl::syncButton() {
    if (m_button)
        m_button->setChecked(isOn());
}

void SwitchControl::setEnabled(bool enabled) {
    m_item->setEnabled(enabled);
    if (m_button)
        m_button->setEnabled(enabled);
}
