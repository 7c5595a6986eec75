#include "ImageList.h"

#include <QFile>

ImageList::ImageList() {
    for (int i = 0; i < Count; ++i)
        m_icons.append(named(QStringLiteral("icon-%1").arg(i, 2, 10, QLatin1Char('0'))));
}

QIcon ImageList::icon(int index) const {
    return index >= 0 && index < m_icons.size() ? m_icons.at(index) : QIcon();
}

QIcon ImageList::named(const QString& name) {
    const QString path = QStringLiteral(":/images/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
