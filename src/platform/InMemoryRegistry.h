#pragma once

#include "Registry.h"

#include <QHash>
#include <QSet>
#include <QVariant>

// A registry held in memory: keys and their typed values. Used where there is no Windows registry,
// and by the tests of the registry tuning, which can also refuse keys (a user without the rights).
class InMemoryRegistry : public Registry {
public:
    enum class Kind { String, Number, Binary };
    struct Value {
        Kind kind = Kind::String;
        QString text;
        quint32 number = 0;
        QByteArray bytes;
    };

    std::unique_ptr<Key> openKey(const QString& path, bool create) override;

    bool hasKey(const QString& path) const { return m_keys.contains(path.toLower()); }
    // The value, or nullptr when it does not exist.
    const Value* value(const QString& path, const QString& name) const;
    void setValue(const QString& path, const QString& name, const Value& value);
    // Keys that cannot be opened, as for a user without the right to change them.
    void refuse(const QString& path) { m_refused.insert(path.toLower()); }
    int writes() const { return m_writes; }

private:
    class MemoryKey;
    // Key paths are compared without regard to case, as Windows does; value names too.
    QHash<QString, QHash<QString, Value>> m_keys;
    QSet<QString> m_refused;
    int m_writes = 0;
};
