#pragma once

#include <QIcon>
#include <QList>

// The tool-row pictures, indexed by number as the switches name them (0 to 24).
class ImageList {
public:
    static constexpr int Count = 25;

    ImageList();
    QIcon icon(int index) const;
    // A picture of the program's own by name, such as "stress-up" or "players".
    static QIcon named(const QString& name);

private:
    QList<QIcon> m_icons;
};
