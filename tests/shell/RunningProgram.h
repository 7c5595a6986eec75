#pragma once

#include "FakePlatform.h"
#include "TestFolder.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

// The whole program over fakes in a fresh program folder, started as the start-up sequence starts
// it. It can be started again on the same folder, as a user would start it the next day.
struct RunningProgram : FakePlatform {
    TestFolder folder;
    std::unique_ptr<StartUp> startUp;

    // An empty list writes no settings file.
    explicit RunningProgram(const QStringList& settings = {}) {
        QDir().mkpath(folder.file(QStringLiteral("ScoreQen/NetDir")));
        if (!settings.isEmpty())
            writeSettings(settings);
        start();
    }
    void start() {
        startUp = std::make_unique<StartUp>(services(folder.path()));
        startUp->start();
    }
    // Ends the run without closing the main window, so that nothing is written at close.
    void stop() { startUp.reset(); }
    MainWindow& form() { return *startUp->mainForm(); }

    void writeSettings(const QStringList& lines) {
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings file");
        file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }
    // The settings file as it is on disk now.
    QStringList linesOnDisk() const {
        QFile file(folder.file(QStringLiteral("Quentara.ini")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last line end
        return lines;
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts.append(shown.text);
        return texts;
    }
};
