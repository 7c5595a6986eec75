/*
 * A minimal Qt plug-in whose fixed answer shows a caller that the cast to GreetingInterface
 * worked.
 */
#include "GreetingInterface.h"

#include <QObject>

class GreetingPlugin : public QObject, public GreetingInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GreetingInterface_iid)
    Q_INTERFACES(GreetingInterface)

public:
    QString greeting() const override { return QStringLiteral("hello"); }
};

#include "GreetingPlugin.moc"
