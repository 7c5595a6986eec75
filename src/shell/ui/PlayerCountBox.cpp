/*
 * Gives a combo box its own accessible interface, so that its name and its current value are read
 * separately and its list can be opened by an action. The first box constructed registers a
 * factory with Qt. When Qt later asks by class name, the factory wraps the box, and the wrapper
 * answers from the live widget.
 */
#include "PlayerCountBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {
class PlayerCountBoxInterface : public QAccessibleWidget {
public:
    explicit PlayerCountBoxInterface(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->currentText();
        // The accessible name, or else the label that labels the box.
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->isEditable();
        state.expandable = true;
        state.expanded = box()->view() && box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }

    void doAction(const QString& action) override {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A disabled box (the lock) opens no list, whoever asks.
        if (box()->isEnabled())
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks with class names, and the cast holds only for this one. Null lets Qt go on to other
// factories or the base class's name.
QAccessibleInterface* playerCountBoxInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(PlayerCountBox::staticMetaObject.className()) && object)
        return new PlayerCountBoxInterface(static_cast<PlayerCountBox*>(object));
    return nullptr;
}
} // namespace

PlayerCountBox::PlayerCountBox(QWidget* parent)
    : QComboBox(parent) {
    // The static's initialiser runs once per process, so further boxes do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(playerCountBoxInterface);
        return true;
    }();
    Q_UNUSED(installed)
}
