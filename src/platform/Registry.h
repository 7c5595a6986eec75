#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

// A failed read or write of the registry (a value of another type, binary data longer than asked
// for); it ends the operation at hand with the general error box.
class RegistryError : public std::runtime_error {
public:
    explicit RegistryError(const QString& text)
        : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The Windows registry under HKEY_LOCAL_MACHINE, as far as the network settings use it. A Windows
// build supplies the real one; elsewhere, and in tests, InMemoryRegistry stands in.
class Registry {
public:
    // An open key; closed when destroyed. Reads and writes throw RegistryError.
    class Key {
    public:
        virtual ~Key() = default;
        virtual bool valueExists(const QString& name) const = 0;
        virtual QString readString(const QString& name) const = 0;
        virtual quint32 readNumber(const QString& name) const = 0;
        // Reads binary data of at most maxBytes bytes; longer data is an error.
        virtual QByteArray readBinary(const QString& name, int maxBytes) const = 0;
        virtual void writeString(const QString& name, const QString& value) = 0;
        virtual void writeNumber(const QString& name, quint32 value) = 0;
        virtual void writeBinary(const QString& name, const QByteArray& value) = 0;
    };

    virtual ~Registry() = default;
    // Opens a key for reading and writing, creating it when `create` is set and it is missing. Null
    // when it cannot be opened, also for lack of rights.
    virtual std::unique_ptr<Key> openKey(const QString& path, bool create) = 0;
};
