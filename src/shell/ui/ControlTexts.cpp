/*
 * Puts the texts of the interface language on registered windows and their controls. apply() looks
 * up the target through find(), which first needs a window added with addWindow(), and then sets a
 * caption, a hint or a column title. Windows are held by QPointer, so one that has been destroyed
 * reads as null and is passed over.
 */
#include "ControlTexts.h"

#include "platform/ui/Hints.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

void ControlTexts::addWindow(QWidget* window) {
    if (window)
        m_windows.append(window);
}

// Returns the first match in the order of adding, so two windows with the same object name would
// hide the later one.
QWidget* ControlTexts::window(QStringView name) const {
    for (const auto& window : m_windows)
        if (window && window->objectName() == name)
            return window;
    return nullptr;
}

QObject* ControlTexts::find(QStringView windowName, QStringView control) const {
    QWidget* owner = window(windowName);
    if (!owner || control.isEmpty())
        return owner;
    // A menu and the menu's item share their name; the item carries the caption and the hint.
    const QString name = control.toString();
    // The action has to be looked for first: a plain search by name could return the menu instead.
    // Both searches go through all levels of children.
    if (auto* action = owner->findChild<QAction*>(name))
        return action;
    return owner->findChild<QObject*>(name);
}

QString ControlTexts::caption(const QObject* target) {
    if (const auto* action = qobject_cast<const QAction*>(target))
        return action->text();
    // Buttons, labels and group boxes are QWidgets too, so the general widget case must come last;
    // before them it would return their window title. setCaption() keeps the same order, so that
    // both work on the same text.
    if (const auto* button = qobject_cast<const QAbstractButton*>(target))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(target))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(target))
        return group->title();
    if (const auto* widget = qobject_cast<const QWidget*>(target))
        return widget->windowTitle();
    return QString();
}

void ControlTexts::setCaption(QObject* target, const QString& caption) {
    if (auto* action = qobject_cast<QAction*>(target))
        action->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(caption);
    else if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setWindowTitle(caption);
}

void ControlTexts::apply(const ControlText& text) const {
    QObject* target = find(text.window, text.control);
    if (!target)
        return;
    switch (text.property) {
    case TextProperty::Caption:
        setCaption(target, text.text);
        break;
    case TextProperty::Hint:
        Hints::set(target, text.text);
        break;
    case TextProperty::ColumnTitle:
        if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            // The grid's titles are kept on the grid, so that a model set later takes them too.
            QStringList titles = view->property("columnTitles").toStringList();
            // Titles may arrive in any column order, so gaps are filled with empty texts: column 2
            // on an empty list makes three entries, the first two empty. Columns count from 0.
            while (titles.size() <= text.column)
                titles.append(QString());
            titles[text.column] = text.text;
            // The list is a copy of the property's value, so it has to be stored back.
            view->setProperty("columnTitles", titles);
            if (view->model())
                view->model()->setHeaderData(text.column, Qt::Horizontal, text.text);
        }
        break;
    }
}
