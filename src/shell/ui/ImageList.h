#pragma once

#include <QIcon>
#include <QList>

// The tool-row pictures, indexed by number as the switches name them (0 to 24).
class ImageList {
public:
    static constexpr int Count = 25;

    ImageList();
    QIcon icon(int index) const;

private:
    QList<QIcon> m_icons;
};
