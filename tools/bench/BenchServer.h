#pragma once

// The results server of a benchmark: a private PostgreSQL server that the run_*_bench.sh script
// started, reached through its socket folder. For benchmarks that link the store.

#include "results/store/DatabaseConnection.h"
#include "results/store/ServerAddress.h"
#include "results/store/ServerProbe.h"

#include <QString>

namespace BenchServer {

// The address of a database of the server listening in the folder `socket`.
inline QString address(const QString& socket, const QString& database) {
    return QStringLiteral("postgresql://quentara@/%1?host=%2").arg(database, socket);
}

// A new, empty database of that name with the program's tables, made in place of one left by an
// earlier run; its address.
inline QString freshDatabase(const QString& socket, const QString& database) {
    {
        DatabaseConnection admin{ServerAddress(address(socket, QStringLiteral("postgres")))};
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
        admin.execute(QStringLiteral("CREATE DATABASE %1").arg(database));
    }
    const QString made = address(socket, database);
    ServerProbe::createSchema(made);
    return made;
}

} // namespace BenchServer
