/*
 * Lays out a picture, an icon, the program's name and version and four lines of text in a
 * two-column grid, and keeps those lines in the current language. The constructor creates the line
 * labels empty and remembers them. showMakerLines() then fills them, and changeEvent() calls it
 * again at each language change, while name and version are set once.
 */
#include "ProgramInfoPanel.h"

#include "platform/ui/ProgramPictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

ProgramInfoPanel::ProgramInfoPanel(QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("GroupBox1"));
    auto* layout = new QGridLayout(this);
    // Tight enough that picture, name, version and the four lines fit the splash window's 408 pixels.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setVerticalSpacing(1);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFixedSize(273, 233);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(QStringLiteral("Quentara"));
    const QIcon splash = ProgramPictures::icon(QStringLiteral("splash"));
    // Without a picture the label still keeps its fixed size, so the rows below do not move up.
    if (!splash.isNull())
        picture->setPixmap(splash.pixmap(QSize(273, 233)));
    layout->addWidget(picture, 0, 0, 1, 2, Qt::AlignHCenter);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setFixedSize(32, 32);
    icon->setAccessibleName(QStringLiteral("Quentara"));
    const QIcon appIcon = ProgramPictures::icon(QStringLiteral("app-icon"));
    if (!appIcon.isNull())
        icon->setPixmap(appIcon.pixmap(QSize(32, 32)));
    layout->addWidget(icon, 1, 0, 2, 1, Qt::AlignTop);

    // Name and version in the system's own face, which the first frame has loaded anyway: a family
    // the system lacks would cost a search through its fallback faces, and a slow face, at every start.
    auto* name = new QLabel(QStringLiteral("Quentara"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont = name->font();
    nameFont.setPointSize(16);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name, 1, 1);

    auto* version = new QLabel(QString::fromLatin1(Version), this);
    version->setObjectName(QStringLiteral("Version"));
    QFont versionFont = version->font();
    versionFont.setPointSize(10);
    version->setFont(versionFont);
    layout->addWidget(version, 2, 1);

    for (int line = 1; line <= 4; ++line) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Maker%1").arg(line));
        layout->addWidget(label, line + 2, 1);
        m_makerLines.append(label);
    }
    showMakerLines();
}

void ProgramInfoPanel::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showMakerLines();
}

QStringList ProgramInfoPanel::makerLines() {
    return {tr("Made by the Quentara project"), tr("Mental arithmetic for schools"),
            tr("Licence: GNU GPL 3.0 or later"), tr("Problems: Quentara's issue tracker")};
}

void ProgramInfoPanel::showMakerLines() {
    const QStringList lines = makerLines();
    // Labels and texts pair by index: makerLines() must return at least as many texts as there are
    // labels, or at() would go out of range.
    for (qsizetype i = 0; i < m_makerLines.size(); ++i)
        m_makerLines.at(i)->setText(lines.at(i));
}
