#pragma once

#include <QList>
#include <QString>

// What assistive technology calls each control of the long-lived windows: the name says what the
// control is ("Number of players"), while its hint becomes the description. English and German;
// a language file's language keeps the English names.
struct AccessibleName {
    QString window;
    QString control;
    QString name;
};

QList<AccessibleName> accessibleNames(bool german);
