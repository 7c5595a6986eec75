#pragma once

#include <QString>

// Super-journals that no transaction can need any more. A kill during a commit across several table
// files can leave a super-journal ("Namen.DB-mj…") that SQLite never removes; as each has a new
// name, they would pile up in the folder. Journals ("Dat.DB-journal") are never removed here: one
// may belong to a writer in the middle of its transaction (another instance, or any SQLite program),
// whose header stays zero until its commit, and a hot one is rolled back by SQLite itself when the
// file is next opened. A left-over journal has a fixed name, so it cannot pile up.
namespace StaleJournals {

// Removes from the folder every super-journal that no journal names. The caller must hold a write
// transaction on every table file of the folder: no other writer can then be between creating a
// super-journal and naming it in its journals, nor be rolling back with one. Returns how many files
// were removed.
int removeUnnamedSuperJournals(const QString& folder);

} // namespace StaleJournals
