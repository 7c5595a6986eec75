#pragma once

#include <QString>

// Journal files that no transaction can need any more. A kill during a commit across several table
// files can leave a super-journal ("Namen.DB-mj…") that SQLite never removes, and journals whose
// header is zero. Neither is ever read again, but they pile up in the folder. Removing one is safe
// only while no other instance has the folder open (it might be rolling back with it) and after
// this instance has read every table file, which rolls back whatever journal is still hot.
namespace StaleJournals {

// Removes from the folder every journal that is empty or whose header is zero, then every
// super-journal that no remaining journal names. Returns how many files were removed.
int remove(const QString& folder);

} // namespace StaleJournals
