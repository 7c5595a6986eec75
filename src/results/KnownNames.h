#pragma once

#include <QStringList>

class DatabaseConnection;

// The player names stored in a results database, which the name prompt of a drill offers.
namespace KnownNames {

// Each name of Namen once, sorted without regard to case; an empty name is left out. Names that
// differ only in case are different players and are all listed. Throws EngineError.
QStringList of(DatabaseConnection& connection);

} // namespace KnownNames
