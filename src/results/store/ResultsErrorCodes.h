#pragma once

// Codes of the engine errors that the results database raises itself, beside the codes that SQLite
// reports (5 busy, 11 damaged, 14 cannot open, 19 constraint or key violation, 26 not a database),
// the numeric SQLSTATEs of a PostgreSQL server (23505 key violation, 42501 no privilege, ...) and
// the program-wide ones of EngineError (10241 locked, 10248 in use).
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
// The results server cannot be reached, refuses the login, or the session to it was lost.
inline constexpr int ServerUnavailable = 20007;
// A server address that is malformed or holds a password (which would end up in the settings file).
inline constexpr int AddressRefused = 20008;
// An error of the server whose SQLSTATE is not a plain number (55P03, 42P01, ...); the text names
// the SQLSTATE. A numeric SQLSTATE (23505, 42501, ...) is the entry's code itself.
inline constexpr int ServerError = 20009;
// The results server holds no schema "scoreqen" (the folder's missing ScoreQen/NetDir/).
inline constexpr int ServerSchemaMissing = 20010;

} // namespace ResultsErrorCodes
