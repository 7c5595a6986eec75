#include "results/NetworkSettings.h"

#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "results/store/ServerAddress.h"
#include "results/store/ServerProbe.h"

#include <QDir>

NetworkSettings::NetworkSettings(Messages& messages, const TextSlots& texts)
    : m_messages(messages)
    , m_texts(texts) {}

QString NetworkSettings::chosenFolder(bool confirmed, const QString& text, const QString& current) {
    if (confirmed && ServerAddress::isAddress(text)) {
        // Tried at once: a server that cannot be reached or refuses the login is named with the
        // reason, and the current place stays.
        try {
            ServerProbe::hasSchema(text.trimmed());
            return text.trimmed();
        } catch (const EngineError& error) {
            m_messages.failure(error);
            return current;
        }
    }
    if (ServerAddress::isAddress(current) && (!confirmed || text.trimmed() == current))
        return current;
    QString chosen = current;
    if (confirmed)
        chosen = text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
    if (!FileNames::isDirectory(chosen)) {
        m_messages.error(m_texts.txtInvalidDirectory());
        return current;
    }
    return chosen;
}

NetworkSettings::Outcome NetworkSettings::acceptFolder(const QString& chosen, const QString& line14) {
    if (ServerAddress::isAddress(chosen)) {
        // The schema is the server's "ScoreQen/NetDir/": asked for and created the same way.
        try {
            if (ServerProbe::hasSchema(chosen))
                return {chosen, chosen};
            if (!m_messages.question(m_texts.txtCreateDirectories()))
                return {line14, line14};
            ServerProbe::createSchema(chosen);
            return {chosen, chosen};
        } catch (const EngineError& error) {
            m_messages.failure(error);
            return {line14, line14};
        }
    }
    if (FileNames::isDirectory(chosen + QStringLiteral("ScoreQen/NetDir/")))
        return {chosen, chosen};
    if (!m_messages.question(m_texts.txtCreateDirectories()))
        return {line14, line14};
    // mkdir fails when "ScoreQen" exists already (in any case of its name), as creating it again must.
    if (FileNames::exists(chosen + QStringLiteral("ScoreQen")) || !QDir().mkdir(chosen + QStringLiteral("ScoreQen"))) {
        m_messages.error(m_texts.txtCannotCreateDirectories());
        return {line14, line14};
    }
    QDir().mkdir(chosen + QStringLiteral("ScoreQen/NetDir"));
    return {chosen, chosen};
}
