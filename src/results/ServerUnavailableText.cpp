#include "results/ServerUnavailableText.h"

#include <QCoreApplication>

namespace ServerUnavailableText {

QString compose(const QString& message, const QString& serverWithoutTables, const QString& networkCommand) {
    if (serverWithoutTables.isEmpty())
        return message;
    const QString reason = QCoreApplication::translate("ServerUnavailableText",
                                                       "The server %1 was reached but holds no results tables; use "
                                                       "%2 to create them.")
                               .arg(serverWithoutTables, networkCommand);
    // A language file's text may have no line break: the reason then follows as a line of its own.
    const qsizetype lineEnd = message.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return message + QStringLiteral("\r\n") + reason;
    return message.left(lineEnd + 1) + reason + QStringLiteral("\r\n") + message.mid(lineEnd + 1);
}

} // namespace ServerUnavailableText
