#pragma once

#include <QIcon>
#include <QObject>

class QAction;
class QAbstractButton;

// One option switch: a checkable menu item and its tool-row button. The menu item's check mark is
// where the state lives. A click on either emits clicked() with the check mark as it was before
// the click, so that one handler derives the new state from it and then sets both controls.
class SwitchControl : public QObject {
    Q_OBJECT

public:
    SwitchControl(QAction* item, QAbstractButton* button, QIcon offIcon, QIcon onIcon, QObject* parent = nullptr);

    bool isOn() const;
    // Sets the check mark, the button's pressed state and its picture.
    void setOn(bool on);
    // Presses or releases the button to match the check mark (after a refused click, say).
    void syncButton();
    void setEnabled(bool enabled);

    QAction* item() const { return m_item; }
    QAbstractButton* button() const { return m_button; }

signals:
    void clicked();

private:
    QAction* m_item;
    QAbstractButton* m_button;
    QIcon m_offIcon;
    QIcon m_onIcon;
};
