#pragma once

#include <QPoint>
#include <QString>

// Opens the program's help documents. A help file's topics are numbered; 0 means none.
class HelpSystem {
public:
    virtual ~HelpSystem() = default;

    virtual void showContents(const QString& helpFile) = 0;
    virtual void showTopic(const QString& helpFile, int topic) = 0;
    // A small pop-up with the text of one topic near the given global position.
    virtual void showPopup(const QString& helpFile, int topic, const QPoint& globalPos) = 0;
};
