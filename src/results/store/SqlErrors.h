#pragma once

#include "platform/EngineError.h"

class QSqlError;

// Translates the errors of Qt's SQLite driver, and of the statements on a results server
// (PgStatement), into the program's engine errors.
namespace SqlErrors {

// SQLITE_BUSY or SQLITE_LOCKED: another connection holds a lock we need.
bool isBusy(const QSqlError& error);

// SQLite's primary result code of the error (its extended code keeps it in the low byte).
int primaryCode(const QSqlError& error);

// The engine error for a failed statement: SQLite's own code and text, after `place` (the file or
// folder concerned) when one is given; a busy database also carries the entry "locked by another
// user" (10241), which is what the callers wait on.
EngineError toEngineError(const QSqlError& error, const QString& place = QString());

// PostgreSQL: the error's SQLSTATE ("55P03"); empty when the server sent none (the session was lost
// before an answer came, or it could not be opened).
QString sqlState(const QSqlError& error);
// A lock wait cut short by lock_timeout (55P03), a deadlock (40P01) or a serialisation failure
// (40001): another session holds what we need, and the write is made again. A statement cancelled
// (57014) is the same case: this program never cancels its own statements, but a lock timeout that
// fires while the server is busy may reach the waiting session as "canceling statement due to user
// request" instead of 55P03.
bool isServerBusy(const QSqlError& error);
// The session is gone: no answer at all, a connection error (class 08) or the server shutting down
// or restarting (57P01 to 57P03).
bool isSessionLost(const QSqlError& error);
// The engine error of a failed server statement: a busy one carries 10241 first; then the server's
// message (after `place`) with the SQLSTATE, its DETAIL and HINT lines as further entries. The code
// of these entries is the SQLSTATE where it is a plain number, else ResultsErrorCodes::ServerError.
EngineError toServerEngineError(const QSqlError& error, const QString& place);
// The server's or libpq's message, its lines joined.
QString serverMessage(const QSqlError& error);

// A key violation on either engine (SQLite 19 and 1555, PostgreSQL 23505).
bool isKeyViolation(const EngineError& error);

} // namespace SqlErrors
