#include "results/store/SqliteMemory.h"

#include <sqlite3.h>

namespace SqliteMemory {

// SQLite's configuration may change only before it starts and from one thread at a time: done
// once, by whichever thread opens the first connection. No buffer of the program's own and no
// pages taken ahead: each page comes from SQLite's allocator when it is first needed.
bool setUp() {
    static const bool configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    return configured;
}

} // namespace SqliteMemory
