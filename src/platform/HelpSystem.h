#pragma once

#include <QPoint>
#include <QString>

// Opens the program's help documents. A help file's topics are numbered; 0 means none. Each call
// returns false, showing nothing, when the help file cannot be read; the caller tells the user.
class HelpSystem {
public:
    virtual ~HelpSystem() = default;

    // The help window at the file's contents, with its list of topics and its search.
    virtual bool showContents(const QString& helpFile) = 0;
    virtual bool showTopic(const QString& helpFile, int topic) = 0;
    // A small pop-up with the text of one topic near the given global position.
    virtual bool showPopup(const QString& helpFile, int topic, const QPoint& globalPos) = 0;
};
