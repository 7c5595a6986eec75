#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// A statement written with named placeholders (":name", as every statement of the store is) in the
// numbered form a PostgreSQL server takes its parameters in: each bound name becomes $1, $2, ... in
// the order in which it first appears, and the same name always the same number. The values travel
// apart from the text, so no value is ever read as SQL. Quoted text, quoted names and "::" casts
// are left as they are; a name without a value stays in the text, where the server refuses it.
struct NumberedPlaceholders {
    using Bindings = QList<std::pair<QString, QVariant>>;

    static NumberedPlaceholders of(const QString& sql, const Bindings& values);

    QString sql;
    // The value of $1 first.
    QVariantList values;
};
