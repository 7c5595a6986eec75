#pragma once

#include <QString>

// The results server as the network settings and the start-up look at it before it becomes the
// database: whether it can be reached with this login, and whether it holds the schema of the
// results tables, the server's counterpart of a folder's "ScoreQen/NetDir/".
namespace ServerProbe {

// Connects to the address and tells whether the schema is there. Throws EngineError: 20008 for a
// malformed address or one with a password, 20007 (naming the host and the reason) when the server
// cannot be reached or refuses the login.
bool hasSchema(const QString& address);

// Creates the schema; the tables follow when the database is opened there, as a folder's tables do.
// Throws EngineError (a role that may not create a schema: 42501, with the server's message).
void createSchema(const QString& address);

} // namespace ServerProbe
