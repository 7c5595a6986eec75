#pragma once

#include <QCompleter>
#include <QStringList>

class QLineEdit;

// The list of known names below a name field: while the user types, it offers the names that begin
// with the typed letters, in any case, and it does not appear while no name does. The arrow keys
// choose a name, Enter puts it into the field, Escape closes the list and leaves the dialog open.
// A screen reader hears the list by its name ("Known names") and each name as it is chosen, while
// the keyboard stays in the field.
class KnownNamesCompleter : public QCompleter {
    Q_OBJECT

public:
    // Belongs to the field and is its completer from now on.
    KnownNamesCompleter(const QStringList& names, QLineEdit* field);
};
