#pragma once

#include "platform/HelpSystem.h"

#include <QStringList>

// Records what the program asked the help viewer to show.
class FakeHelpSystem : public HelpSystem {
public:
    bool showContents(const QString& helpFile) override {
        requests.append(QStringLiteral("contents ") + helpFile);
        return !filesMissing;
    }
    bool showTopic(const QString& helpFile, int topic) override {
        requests.append(QStringLiteral("topic %1 %2").arg(topic).arg(helpFile));
        return !filesMissing;
    }
    bool showPopup(const QString& helpFile, int topic, const QPoint&) override {
        requests.append(QStringLiteral("popup %1 %2").arg(topic).arg(helpFile));
        return !filesMissing;
    }

    QStringList requests;
    // When set, every help file counts as unreadable.
    bool filesMissing = false;
};
