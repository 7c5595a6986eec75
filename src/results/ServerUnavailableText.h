#pragma once

#include <QString>

// The start-up's message when the database that line 14 names cannot be used (txtServerUnavailable):
// where the reason is known, it becomes the message's second line, right under the first one, which
// says that the connection failed.
namespace ServerUnavailableText {

// `message` is txtServerUnavailable; `serverWithoutTables` names a server that was reached but holds
// no results tables (empty otherwise); `networkCommand` is the menu path to the network settings, as
// "Options > Network settings".
QString compose(const QString& message, const QString& serverWithoutTables, const QString& networkCommand);

} // namespace ServerUnavailableText
