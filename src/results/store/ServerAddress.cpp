/*
 * Takes a PostgreSQL address apart into user, database, hosts, ports and further parameters, and
 * turns them into an option string for Qt's driver. The constructor does all the parsing and does
 * not throw for a bad address: it puts a message into m_problem and returns early, which can leave
 * the other fields empty or partly filled. hostText and connectOptions only read those fields and
 * do not look at m_problem.
 */
#include "results/store/ServerAddress.h"

#include <QUrl>

namespace {
const QString Prefixes[] = {QStringLiteral("postgresql://"), QStringLiteral("postgres://")};

// Applied after the text has been split, so an encoded delimiter stays part of its value: "a%2Fb"
// becomes "a/b" without starting a database name.
QString decoded(const QString& part) {
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// A value of a libpq connection string: in single quotes, with quotes and backslashes escaped.
QString quoted(const QString& value) {
    // Backslashes are doubled first; in the other order, the ones added before the quotes would be
    // doubled too, and the quote would end the value early.
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}
} // namespace

bool ServerAddress::isAddress(const QString& text) {
    for (const QString& prefix : Prefixes)
        if (text.trimmed().startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

ServerAddress::ServerAddress(const QString& text)
    : m_text(text.trimmed()) {
    QString rest;
    for (const QString& prefix : Prefixes)
        if (m_text.startsWith(prefix, Qt::CaseInsensitive))
            rest = m_text.mid(prefix.size());
    if (!isAddress(m_text)) {
        m_problem = QStringLiteral("\"%1\" is no server address: it must start with postgresql://.").arg(m_text);
        return;
    }
    QString query;
    // The query is cut off before anything else, so that a "/" or "@" in a parameter is not taken
    // for a part of the address.
    if (const qsizetype mark = rest.indexOf(QLatin1Char('?')); mark >= 0) {
        query = rest.mid(mark + 1);
        rest.truncate(mark);
    }
    QString authority = rest;
    if (const qsizetype slash = rest.indexOf(QLatin1Char('/')); slash >= 0) {
        authority = rest.left(slash);
        m_database = decoded(rest.mid(slash + 1));
    }
    // Splits at the last "@", so an unencoded one in the user name stays with the user.
    if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0) {
        const QString userInfo = authority.left(at);
        authority = authority.mid(at + 1);
        if (userInfo.contains(QLatin1Char(':'))) {
            m_problem = QStringLiteral("The server address must not contain a password, since it is kept in the "
                                       "settings file; put the password into ~/.pgpass (or PGPASSFILE) instead.");
            return;
        }
        m_user = decoded(userInfo);
    }
    // host[:port], comma-separated; an IPv6 host stands in brackets.
    QStringList hosts;
    // Gets one entry for each host, empty where no port is given, so that both lists stay aligned:
    // "db1:5433,db2" gives the hosts "db1,db2" and the ports "5433,".
    QStringList ports;
    bool anyPort = false;
    for (const QString& hostPort : authority.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        QString host = hostPort;
        QString port;
        const qsizetype close = hostPort.lastIndexOf(QLatin1Char(']'));
        const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
        // Only a colon after the closing bracket starts a port. In "[::1]:5433" the colon at 5
        // follows the bracket at 4; in "[::1]" the last colon is at 2, so there is no port.
        // Without brackets, close is -1 and any colon counts.
        if (colon > close) {
            host = hostPort.left(colon);
            port = hostPort.mid(colon + 1);
            anyPort = true;
        }
        if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
            host = host.mid(1, host.size() - 2);
        hosts.append(decoded(host));
        ports.append(port);
    }
    m_hosts = hosts.join(QLatin1Char(','));
    // Without this condition, two hosts with no port would give "," instead of an empty text.
    if (anyPort)
        m_ports = ports.join(QLatin1Char(','));
    if (!query.isEmpty()) {
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            const QString name = decoded(equals < 0 ? pair : pair.left(equals));
            const QString value = equals < 0 ? QString() : decoded(pair.mid(equals + 1));
            if (name == QLatin1String("password")) {
                m_problem = QStringLiteral("The server address must not contain a password, since it is kept in the "
                                           "settings file; put the password into ~/.pgpass (or PGPASSFILE) instead.");
                return;
            }
            // A parameter replaces what the earlier part of the address gave, and the last of
            // several equal names wins.
            if (name == QLatin1String("user"))
                m_user = value;
            else if (name == QLatin1String("dbname"))
                m_database = value;
            else if (name == QLatin1String("host"))
                m_hosts = value;
            else if (name == QLatin1String("port"))
                m_ports = value;
            else
                m_parameters.append({name, value});
        }
    }
    // Qt's driver joins the options with ";"; a value holding one could not be handed on intact.
    for (const QString& value : QStringList{m_user, m_database, m_hosts, m_ports}) {
        // The values are already decoded here, so a "%3B" in the user name is found as well.
        if (value.contains(QLatin1Char(';'))) {
            m_problem =
                QStringLiteral("The server address \"%1\" holds a \";\", which cannot be handed on.").arg(m_text);
            return;
        }
    }
    // Names are checked for spaces too, because connectOptions writes them without quotes.
    for (const auto& [name, value] : m_parameters) {
        if (value.contains(QLatin1Char(';')) || name.contains(QLatin1Char(';')) || name.contains(QLatin1Char(' '))) {
            m_problem =
                QStringLiteral("The server address \"%1\" holds a \";\", which cannot be handed on.").arg(m_text);
            return;
        }
    }
}

// The port list follows the whole host list, as in "db1,db2:5433,5434".
QString ServerAddress::hostText() const {
    const QString hosts = m_hosts.isEmpty() ? QStringLiteral("localhost") : m_hosts;
    return m_ports.isEmpty() ? hosts : hosts + QLatin1Char(':') + m_ports;
}

// User and database are not among these options.
QString ServerAddress::connectOptions() const {
    QStringList options;
    if (!m_hosts.isEmpty())
        options.append(QStringLiteral("host=") + quoted(m_hosts));
    if (!m_ports.isEmpty())
        options.append(QStringLiteral("port=") + quoted(m_ports));
    bool timeout = false;
    bool application = false;
    for (const auto& [name, value] : m_parameters) {
        options.append(name + QLatin1Char('=') + quoted(value));
        timeout = timeout || name == QLatin1String("connect_timeout");
        application = application || name == QLatin1String("application_name");
    }
    // The defaults are added only when the address does not set these options itself, so its own
    // values are kept.
    if (!timeout)
        options.append(QStringLiteral("connect_timeout='10'"));
    if (!application)
        options.append(QStringLiteral("application_name='Quentara'"));
    return options.join(QLatin1Char(';'));
}
