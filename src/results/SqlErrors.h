#pragma once

#include "platform/EngineError.h"

class QSqlError;

// Translates the errors of Qt's SQLite driver into the program's engine errors.
namespace SqlErrors {

// SQLITE_BUSY or SQLITE_LOCKED: another connection holds a lock we need.
bool isBusy(const QSqlError& error);

// SQLite's primary result code of the error (its extended code keeps it in the low byte).
int primaryCode(const QSqlError& error);

// The engine error for a failed statement: SQLite's own code and text, after `place` (the file or
// folder concerned) when one is given; a busy database also carries the entry "locked by another
// user" (10241), which is what the callers wait on.
EngineError toEngineError(const QSqlError& error, const QString& place = QString());

} // namespace SqlErrors
