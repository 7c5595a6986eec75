#include "KnownNamesCompleter.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStringListModel>

KnownNamesCompleter::KnownNamesCompleter(const QStringList& names, QLineEdit* field)
    : QCompleter(field) {
    setModel(new QStringListModel(names, this));
    setCaseSensitivity(Qt::CaseInsensitive);
    setFilterMode(Qt::MatchStartsWith);
    setCompletionMode(QCompleter::PopupCompletion);
    QAbstractItemView* list = popup();
    list->setObjectName(QStringLiteral("KnownNames"));
    list->setAccessibleName(tr("Known names"));
    field->setCompleter(this);
    // The list view tells assistive technology of its current item only while it has the focus,
    // which stays in the field; so the list tells it here.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { announce(current); });
}

void KnownNamesCompleter::announce(const QModelIndex& current) {
    QAbstractItemView* list = popup();
    if (!current.isValid() || !list->isVisible() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(current.row());
    QAccessible::updateAccessibility(&selection);
}
