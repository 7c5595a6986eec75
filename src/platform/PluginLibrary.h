#pragma once

#include <QString>

class QObject;

// The program's own plug-ins: libraries that carry what the first frame does not need (sound
// output, charts, printing), loaded the first time a feature asks for them, so that start-up maps
// none of them. They are looked for in one folder only, the program's own: plugins/ beside the
// executable in a program folder, and the installed plug-in folder of an installed program. No
// setting or environment variable can point the program at other code.
//
// A plug-in is a Qt plug-in (QPluginLoader) whose root object implements one of the interfaces of
// platform, e.g. a factory of the sound system; the interface header holds pure virtual functions
// only, so that the plug-in is built from its own sources and the headers alone.
class PluginLibrary {
public:
    // The folder the plug-ins are loaded from: the first of the executable's own plugins/ folder and
    // the installed folder (relative to the executable's folder) that exists.
    static QString folder();
    // Puts the folder in place of the one found from the executable, for the tests, whose programs
    // live elsewhere; an empty text returns to the found one.
    static void setFolder(const QString& folder);

    // The root object of the plug-in with that short name (the library
    // "libquentara_<name>.so"), loaded at the first call and kept until the program ends. Returns
    // nullptr with the cause in *error (when given) when it is missing or can't be loaded.
    static QObject* instance(const QString& name, QString* error = nullptr);

    // The root object of the plug-in as the interface its caller needs; nullptr with the cause when
    // the plug-in can't be loaded or implements another interface.
    template <class Interface> static Interface* load(const QString& name, QString* error = nullptr);

    // Whether the plug-in has been loaded in this run.
    static bool isLoaded(const QString& name);

private:
    static QString wrongInterface(const QString& name);
};

#include <QObject>

template <class Interface> Interface* PluginLibrary::load(const QString& name, QString* error) {
    QObject* root = instance(name, error);
    if (!root)
        return nullptr;
    auto* wanted = qobject_cast<Interface*>(root);
    if (!wanted && error)
        *error = wrongInterface(name);
    return wanted;
}
