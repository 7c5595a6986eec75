#include "KnownNamesCompleter.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStringListModel>

KnownNamesCompleter::KnownNamesCompleter(const QStringList& names, QLineEdit* field)
    : QCompleter(field) {
    setModel(new QStringListModel(names, this));
    setCaseSensitivity(Qt::CaseInsensitive);
    setFilterMode(Qt::MatchStartsWith);
    setCompletionMode(QCompleter::PopupCompletion);
    // The list's focus is the field's (its focus proxy), so the list view tells assistive
    // technology of each name chosen in it itself; it needs a name of its own to be announced by.
    QAbstractItemView* list = popup();
    list->setObjectName(QStringLiteral("KnownNames"));
    list->setAccessibleName(tr("Known names"));
    field->setCompleter(this);
}
