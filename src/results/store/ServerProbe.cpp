/*
 * Opens a fresh connection from the address text for each call, so the two functions share no
 * session and can be called in either order.
 */
#include "results/store/ServerProbe.h"

#include "results/store/DatabaseConnection.h"
#include "results/store/ServerAddress.h"

namespace ServerProbe {

bool hasSchema(const QString& address) {
    DatabaseConnection connection{ServerAddress(address)};
    return connection
               .select(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_namespace WHERE nspname = :schema"),
                       {{QStringLiteral(":schema"), QLatin1String(SqlDialect::ServerSchema)}})
               .value(0)
               .value(0)
               .toInt() > 0;
}

// An existing schema is left as it is, with its tables, so the call may be repeated.
void createSchema(const QString& address) {
    DatabaseConnection connection{ServerAddress(address)};
    connection.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(QLatin1String(SqlDialect::ServerSchema)));
}

} // namespace ServerProbe
