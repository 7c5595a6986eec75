#include "ProgramInfoPanel.h"

#include "ImageList.h"
#include "platform/ui/ProgramPictures.h"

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

    auto* name = new QLabel(QStringLiteral("Quentara"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont(QStringLiteral("Arial"), 16, QFont::Bold);
    name->setFont(nameFont);
    layout->addWidget(name, 1, 1);

    auto* version = new QLabel(QString::fromLatin1(Version), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setFont(QFont(QStringLiteral("Arial"), 10));
    layout->addWidget(version, 2, 1);

    const QStringList maker{QStringLiteral("Quentara developers"), QStringLiteral("Mental arithmetic for schools"),
                            QStringLiteral("Free to use in class and at home"),
                            QStringLiteral("Feedback: quentara@example.org")};
    int row = 3;
    for (const QString& line : maker) {
        auto* label = new QLabel(line, this);
        label->setObjectName(QStringLiteral("Maker%1").arg(row - 2));
        layout->addWidget(label, row++, 1);
    }
}
