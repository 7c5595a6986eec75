#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

// A failed operation of the storage engine: a list of entries, each with a numeric code and a text.
class EngineError : public std::runtime_error {
public:
    struct Entry {
        int code = 0;
        QString text;
    };

    // The row or file is locked by another program instance.
    static constexpr int LockedByAnotherUser = 10241;
    // Another program is using the database, so it cannot be taken exclusively.
    static constexpr int DatabaseInUse = 10248;

    explicit EngineError(QList<Entry> entries);
    EngineError(int code, const QString& text);

    const QList<Entry>& entries() const { return m_entries; }
    bool hasCode(int code) const;
    // All entries in their order, each as its text followed by " (", its code and "). ".
    QString describe() const;

private:
    QList<Entry> m_entries;
};
