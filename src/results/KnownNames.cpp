#include "results/KnownNames.h"

#include "results/store/DatabaseConnection.h"

#include <algorithm>

namespace KnownNames {

QStringList of(DatabaseConnection& connection) {
    QStringList names;
    connection.selectEach(QStringLiteral("SELECT DISTINCT Name FROM Namen"), {},
                          [&](const DatabaseConnection::Row& row) {
                              const QString name = row.value(0).toString();
                              if (!name.trimmed().isEmpty())
                                  names.append(name);
                          });
    // The order of the list below the field: alphabetical, a name written in capitals beside the
    // same name written otherwise.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace KnownNames
