#pragma once

// Codes of the engine errors that the results database raises itself, beside the codes that SQLite
// reports (5 busy, 11 damaged, 14 cannot open, 19 constraint or key violation, 26 not a database)
// and the program-wide ones of EngineError (10241 locked, 10248 in use).
namespace ResultsErrorCodes {

// A table file uses the write-ahead log, which does not work on a shared network folder and does
// not make a transaction across several files atomic.
inline constexpr int WriteAheadLogRefused = 20001;
// An operation needs the database, but no folder is open (or opening it failed).
inline constexpr int DatabaseNotOpen = 20002;
// The control file in NetDir/ cannot be created or locked.
inline constexpr int ControlFileUnusable = 20003;
// The database folder itself does not exist, so its tables can be neither opened nor created.
inline constexpr int FolderMissing = 20004;
// A result that was given up: the user cancelled the wait for another instance.
inline constexpr int ResultNotStored = 20005;
// A result that cannot be stored because the database folder may only be read.
inline constexpr int FolderReadOnly = 20006;

} // namespace ResultsErrorCodes
