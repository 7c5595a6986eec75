/*
 * Fetches icon-00 to icon-24 in order, so that list position equals number; other indexes give a
 * null icon.
 */
#include "ImageList.h"

#include "platform/ui/ProgramPictures.h"

ImageList::ImageList() {
    for (int i = 0; i < Count; ++i)
        m_icons.append(ProgramPictures::icon(QStringLiteral("icon-%1").arg(i, 2, 10, QLatin1Char('0'))));
}

QIcon ImageList::icon(int index) const {
    return index >= 0 && index < m_icons.size() ? m_icons.at(index) : QIcon();
}
