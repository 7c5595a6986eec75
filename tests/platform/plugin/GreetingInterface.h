#pragma once

#include <QString>
#include <QtPlugin>

// The interface of the small plug-in that the plug-in loader's test loads.
class GreetingInterface {
public:
    virtual ~GreetingInterface() = default;
    virtual QString greeting() const = 0;
};

#define GreetingInterface_iid "org.quentara.test.GreetingInterface/1"
Q_DECLARE_INTERFACE(GreetingInterface, GreetingInterface_iid)

// An interface that the plug-in does not implement.
class FarewellInterface {
public:
    virtual ~FarewellInterface() = default;
    virtual QString farewell() const = 0;
};

#define FarewellInterface_iid "org.quentara.test.FarewellInterface/1"
Q_DECLARE_INTERFACE(FarewellInterface, FarewellInterface_iid)
