/*
 * Joins all entries into one message, which serves both what() and describe().
 */
#include "EngineError.h"

namespace {
QString joinEntries(const QList<EngineError::Entry>& entries) {
    QString text;
    for (const auto& entry : entries)
        text += entry.text + QStringLiteral(" (") + QString::number(entry.code) + QStringLiteral("). ");
    return text;
}
} // namespace

// The base class is initialised before m_entries, so the message is built before the list is moved
// from. An empty list gives an empty message.
EngineError::EngineError(QList<Entry> entries)
    : std::runtime_error(joinEntries(entries).toStdString())
    , m_entries(std::move(entries)) {}

EngineError::EngineError(int code, const QString& text)
    : EngineError(QList<Entry>{Entry{code, text}}) {}

bool EngineError::hasCode(int code) const {
    for (const auto& entry : m_entries)
        if (entry.code == code)
            return true;
    return false;
}

QString EngineError::describe() const {
    return joinEntries(m_entries);
}
