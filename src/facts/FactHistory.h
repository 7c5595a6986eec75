#pragma once

#include "FactMap.h"

#include <QString>

class DatabaseConnection;

// Reads a player's task history from the task record: the tasks of every pair of that name, in
// every drill, in one query over the (NameNr, Datum) index, each row read once into the map.
namespace FactHistory {

// The statement, for the benchmark and its query plan: binds :name.
QString statement();
// The facts of `player`. A database without the task record yet gives an empty map. Throws EngineError.
FactMap load(DatabaseConnection& connection, const QString& player);

} // namespace FactHistory
