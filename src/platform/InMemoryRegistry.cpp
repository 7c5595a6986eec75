/*
 * Keeps registry keys as a table of tables, from key path to value name to typed value. openKey()
 * hands out MemoryKey objects that hold no data of their own: they read and write the registry's
 * table, so two keys opened on one path see each other's changes. Paths and names are lower-cased
 * on the way in, which makes lookups ignore case. The registry must outlive the keys it opened.
 */
#include "InMemoryRegistry.h"

class InMemoryRegistry::MemoryKey : public Registry::Key {
public:
    MemoryKey(InMemoryRegistry& registry, const QString& path)
        : m_registry(registry)
        , m_path(path.toLower()) {}

    bool valueExists(const QString& name) const override { return values().contains(name.toLower()); }
    QString readString(const QString& name) const override { return read(name, Kind::String).text; }
    quint32 readNumber(const QString& name) const override { return read(name, Kind::Number).number; }
    QByteArray readBinary(const QString& name, int maxBytes) const override {
        const QByteArray bytes = read(name, Kind::Binary).bytes;
        // Data of exactly maxBytes passes: 16 bytes are returned for a limit of 16 and throw for a
        // limit of 8.
        if (bytes.size() > maxBytes)
            throw RegistryError(QStringLiteral("More data is available (value \"%1\").").arg(name));
        return bytes;
    }
    void writeString(const QString& name, const QString& text) override { write(name, {Kind::String, text, 0, {}}); }
    void writeNumber(const QString& name, quint32 number) override { write(name, {Kind::Number, {}, number, {}}); }
    void writeBinary(const QString& name, const QByteArray& bytes) override {
        write(name, {Kind::Binary, {}, 0, bytes});
    }

private:
    const QHash<QString, Value> values() const { return m_registry.m_keys.value(m_path); }
    Value read(const QString& name, Kind kind) const {
        const auto found = values().find(name.toLower());
        if (found == values().end())
            throw RegistryError(QStringLiteral("The value \"%1\" does not exist.").arg(name));
        // Values are not converted between kinds; a number read as a string throws.
        if (found->kind != kind)
            throw RegistryError(QStringLiteral("Invalid data type for \"%1\".").arg(name));
        return *found;
    }
    void write(const QString& name, const Value& value) {
        // Replaces an existing value even if it was of another kind.
        m_registry.m_keys[m_path].insert(name.toLower(), value);
        ++m_registry.m_writes;
    }

    InMemoryRegistry& m_registry;
    QString m_path;
};

std::unique_ptr<Registry::Key> InMemoryRegistry::openKey(const QString& path, bool create) {
    const QString key = path.toLower();
    // Checked before the table, so a refused key stays closed even if it exists, and create does
    // not add it.
    if (m_refused.contains(key))
        return nullptr;
    if (!m_keys.contains(key)) {
        if (!create)
            return nullptr;
        m_keys.insert(key, {});
    }
    return std::make_unique<MemoryKey>(*this, path);
}

// The pointer leads into the table, so use it before the next change to the registry.
const InMemoryRegistry::Value* InMemoryRegistry::value(const QString& path, const QString& name) const {
    const auto key = m_keys.find(path.toLower());
    if (key == m_keys.end())
        return nullptr;
    const auto found = key->find(name.toLower());
    return found == key->end() ? nullptr : &*found;
}

void InMemoryRegistry::setValue(const QString& path, const QString& name, const Value& value) {
    // Creates a missing key, ignores refusals and leaves the write count alone, so writes() counts
    // just what went through an open key.
    m_keys[path.toLower()].insert(name.toLower(), value);
}
