#include "ToolRow.h"

#include "FocusRingStyle.h"
#include "Hints.h"
#include "ImageList.h"
#include "PlayerCountBox.h"
#include "WholeNumberSpinEdit.h"
#include "platform/ui/ProgramPictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int ButtonHeight = 24;

void gap(QToolBar* bar, const char* name, int width = 8) {
    auto* spacer = new QWidget(bar);
    spacer->setObjectName(QString::fromLatin1(name));
    spacer->setFixedSize(width, ButtonHeight);
    bar->addWidget(spacer);
}

QToolButton* button(QToolBar* bar, const char* name, const QIcon& icon, bool checkable = false) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(icon);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setIconSize(QSize(ButtonHeight - 2, ButtonHeight - 2));
    b->setFixedSize(ButtonHeight + 6, ButtonHeight + 6);
    bar->addWidget(b);
    return b;
}

QLabel* picture(QToolBar* bar, const char* name, const QString& image, int width) {
    auto* label = new QLabel(bar);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(width, ButtonHeight + 6);
    label->setAlignment(Qt::AlignCenter);
    const QIcon icon = ProgramPictures::icon(image);
    if (!icon.isNull())
        label->setPixmap(icon.pixmap(QSize(qMin(width, ButtonHeight), ButtonHeight)));
    bar->addWidget(label);
    return label;
}

WholeNumberSpinEdit* spinEdit(QToolBar* bar, const char* name, const QString& designText, int helpTopic) {
    auto* edit = new WholeNumberSpinEdit(bar);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(60);
    edit->setText(designText);
    Hints::setHelpTopic(edit, helpTopic);
    bar->addWidget(edit);
    return edit;
}
} // namespace

ToolRow ToolRow::build(QWidget* owner, const ImageList& images) {
    ToolRow row;
    auto* bar = new QToolBar(owner);
    row.ToolBar1 = bar;
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ButtonHeight, ButtonHeight));
    Hints::setHelpTopic(bar, 4);

    gap(bar, "ToolButton1");
    row.ToolButton13 = button(bar, "ToolButton13", images.icon(1));
    gap(bar, "ToolButton14", 23);
    row.Image4 = picture(bar, "Image4", QStringLiteral("range"), 32);
    row.RxSpinEdit1 = spinEdit(bar, "RxSpinEdit1", QStringLiteral("12"), 2);
    gap(bar, "ToolButton2");
    row.Image3 = picture(bar, "Image3", QStringLiteral("tasks"), 24);
    row.RxSpinEdit2 = spinEdit(bar, "RxSpinEdit2", QStringLiteral("0"), 0);
    gap(bar, "ToolButton3");
    row.ToolButton5 = button(bar, "ToolButton5", images.icon(13), true);
    row.RxSpinEdit3 = spinEdit(bar, "RxSpinEdit3", QStringLiteral("10"), 6);
    gap(bar, "ToolButton4");
    row.Image2 = picture(bar, "Image2", QStringLiteral("players"), 20);
    row.ComboBox1 = new PlayerCountBox(bar);
    row.ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    row.ComboBox1->setEditable(true);
    row.ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    row.ComboBox1->lineEdit()->setMaxLength(1);
    row.ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    row.ComboBox1->setFixedWidth(44);
    bar->addWidget(row.ComboBox1);
    // Each picture labels the box beside it: on Linux assistive technology names an editable box
    // by the label it is labelled by, and reads its own name as its value.
    row.Image4->setBuddy(row.RxSpinEdit1);
    row.Image3->setBuddy(row.RxSpinEdit2);
    row.Image2->setBuddy(row.ComboBox1);
    gap(bar, "ToolButton6");
    row.SpeedButton1 = button(bar, "SpeedButton1", ProgramPictures::icon(QStringLiteral("stress-up")), true);
    QIcon stress;
    for (const auto& [image, mode, state] :
         {std::tuple{"stress-up", QIcon::Normal, QIcon::Off}, std::tuple{"stress-down", QIcon::Normal, QIcon::On},
          std::tuple{"stress-disabled", QIcon::Disabled, QIcon::Off},
          std::tuple{"stress-disabled", QIcon::Disabled, QIcon::On}}) {
        const QIcon glyph = ProgramPictures::icon(QString::fromLatin1(image));
        if (!glyph.isNull())
            stress.addPixmap(glyph.pixmap(QSize(ButtonHeight, ButtonHeight)), mode, state);
    }
    row.SpeedButton1->setIcon(stress);
    gap(bar, "ToolButton8");
    row.ToolButton7 = button(bar, "ToolButton7", images.icon(15), true);
    gap(bar, "ToolButton21");
    row.ToolButton20 = button(bar, "ToolButton20", images.icon(0));
    gap(bar, "ToolButton19");
    row.ToolButton17 = button(bar, "ToolButton17", images.icon(6));
    row.ToolButton16 = button(bar, "ToolButton16", images.icon(16));
    gap(bar, "ToolButton18");
    row.ToolButton15 = button(bar, "ToolButton15", images.icon(11), true);
    row.ToolButton22 = button(bar, "ToolButton22", images.icon(23), true);
    gap(bar, "ToolButton10");
    row.ToolButton9 = button(bar, "ToolButton9", images.icon(5), true);
    gap(bar, "ToolButton11", 24);
    row.ToolButton12 = button(bar, "ToolButton12", images.icon(3));
    // The tool buttons draw the style's focus ring, too faint on the row's face to be seen.
    auto* focusRing = new FocusRingStyle(bar);
    for (QToolButton* toolButton : bar->findChildren<QToolButton*>())
        toolButton->setStyle(focusRing);
    return row;
}
