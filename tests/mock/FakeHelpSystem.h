#pragma once

#include "platform/HelpSystem.h"

#include <QStringList>

// Records what the program asked the help viewer to show.
class FakeHelpSystem : public HelpSystem {
public:
    void showContents(const QString& helpFile) override { requests.append(QStringLiteral("contents ") + helpFile); }
    void showTopic(const QString& helpFile, int topic) override {
        requests.append(QStringLiteral("topic %1 %2").arg(topic).arg(helpFile));
    }
    void showPopup(const QString& helpFile, int topic, const QPoint&) override {
        requests.append(QStringLiteral("popup %1 %2").arg(topic).arg(helpFile));
    }

    QStringList requests;
};
