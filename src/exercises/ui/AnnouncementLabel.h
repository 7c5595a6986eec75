#pragma once

#include <QLabel>

// A status line whose every new text assistive technology reads out as it comes, a repeated text
// as well: it reports itself as a status bar and tells of each announcement with a name change
// (and, where Qt has one, with an announcement event).
class AnnouncementLabel : public QLabel {
    Q_OBJECT

public:
    explicit AnnouncementLabel(QWidget* parent = nullptr);

    void announce(const QString& text);
};
