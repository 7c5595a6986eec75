#pragma once

// How SQLite takes its memory in this program. By default each database file of a connection
// (the program attaches five) takes room for twenty pages at its first read, about 90 KiB each,
// and keeps it as long as the connection is open, although opening the files and an idle program
// need a page or two of each. Here a file's cache takes a page at a time, as pages are read; a
// large query takes and keeps its pages as before, up to the same cache size.
namespace SqliteMemory {

// Sets this up before SQLite's first use in the process; called before every connection is
// opened. Once SQLite has started (another part of the process opened a database first) it
// changes nothing and SQLite keeps its defaults. Returns whether the caches take a page at a time.
bool setUp();

} // namespace SqliteMemory
