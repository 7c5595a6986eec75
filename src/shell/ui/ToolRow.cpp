/*
 * Builds the tool row and hands it back as a plain struct of pointers. The helpers each create one
 * control as a child of the bar and append it at once, so the order of calls in build is the order
 * on screen. Object names and the focus style come last, because both steps need the finished set
 * of controls. The bar belongs to the owner widget and the controls to the bar, so the struct
 * itself owns nothing. No signals are connected here.
 */
#include "ToolRow.h"

#include "FocusRingStyle.h"
#include "ImageList.h"
#include "PlayerCountBox.h"
#include "WholeNumberSpinEdit.h"
#include "platform/ui/Hints.h"
#include "platform/ui/ProgramPictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int ButtonHeight = 24;

// A fixed-size empty widget stands in for a separator, so each gap has an exact width and a name
// of its own.
void gap(QToolBar* bar, const char* name, int width = 8) {
    auto* spacer = new QWidget(bar);
    spacer->setObjectName(QString::fromLatin1(name));
    spacer->setFixedSize(width, ButtonHeight);
    bar->addWidget(spacer);
}

QToolButton* button(QToolBar* bar, const QIcon& icon, bool checkable = false) {
    auto* b = new QToolButton(bar);
    b->setIcon(icon);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    // The icon is 22 pixels in a button of 30, which leaves a margin of 4 on each side.
    b->setIconSize(QSize(ButtonHeight - 2, ButtonHeight - 2));
    b->setFixedSize(ButtonHeight + 6, ButtonHeight + 6);
    bar->addWidget(b);
    return b;
}

QLabel* picture(QToolBar* bar, const QString& image, int width) {
    auto* label = new QLabel(bar);
    label->setFixedSize(width, ButtonHeight + 6);
    label->setAlignment(Qt::AlignCenter);
    const QIcon icon = ProgramPictures::icon(image);
    // A picture that cannot be found leaves an empty label that still takes its width, so the row
    // does not shift. The size asked for is at most 24 wide: a width of 32 asks for 24 by 24, a
    // width of 20 for 20 by 24.
    if (!icon.isNull())
        label->setPixmap(icon.pixmap(QSize(qMin(width, ButtonHeight), ButtonHeight)));
    bar->addWidget(label);
    return label;
}

WholeNumberSpinEdit* spinEdit(QToolBar* bar, const QString& designText, int helpTopic) {
    auto* edit = new WholeNumberSpinEdit(bar);
    edit->setFixedWidth(60);
    // Set before the edit is handed out, so no slot a caller connects later hears this first
    // textChanged.
    edit->setText(designText);
    Hints::setHelpTopic(edit, helpTopic);
    bar->addWidget(edit);
    return edit;
}
} // namespace

ToolRow ToolRow::build(QWidget* owner, const ImageList& images) {
    ToolRow row;
    auto* bar = new QToolBar(owner);
    row.toolBar = bar;
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ButtonHeight, ButtonHeight));
    Hints::setHelpTopic(bar, 4);

    gap(bar, "ToolButton1");
    row.repeatDrill = button(bar, images.icon(1));
    gap(bar, "ToolButton14", 23);
    row.rangePicture = picture(bar, QStringLiteral("range"), 32);
    row.rangeSpin = spinEdit(bar, QStringLiteral("12"), 2);
    gap(bar, "ToolButton2");
    row.taskCountPicture = picture(bar, QStringLiteral("tasks"), 24);
    row.taskCountSpin = spinEdit(bar, QStringLiteral("0"), 0);
    gap(bar, "ToolButton3");
    row.timeLimitButton = button(bar, images.icon(13), true);
    row.secondsSpin = spinEdit(bar, QStringLiteral("10"), 6);
    gap(bar, "ToolButton4");
    row.playersPicture = picture(bar, QStringLiteral("players"), 20);
    row.playersBox = new PlayerCountBox(bar);
    // Must come before lineEdit() is used below, which is null while the box is not editable.
    row.playersBox->setEditable(true);
    row.playersBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    row.playersBox->lineEdit()->setMaxLength(1);
    // A typed number is not added to the list when Enter is pressed.
    row.playersBox->setInsertPolicy(QComboBox::NoInsert);
    row.playersBox->setFixedWidth(44);
    bar->addWidget(row.playersBox);
    // Each picture labels the box beside it: on Linux assistive technology names an editable box
    // by the label it is labelled by, and reads its own name as its value.
    row.rangePicture->setBuddy(row.rangeSpin);
    row.taskCountPicture->setBuddy(row.taskCountSpin);
    row.playersPicture->setBuddy(row.playersBox);
    gap(bar, "ToolButton6");
    row.stressButton = button(bar, ProgramPictures::icon(QStringLiteral("stress-up")), true);
    QIcon stress;
    // The disabled picture is given for both Off and On, so a disabled button looks the same
    // whether or not it is checked.
    for (const auto& [image, mode, state] :
         {std::tuple{"stress-up", QIcon::Normal, QIcon::Off}, std::tuple{"stress-down", QIcon::Normal, QIcon::On},
          std::tuple{"stress-disabled", QIcon::Disabled, QIcon::Off},
          std::tuple{"stress-disabled", QIcon::Disabled, QIcon::On}}) {
        const QIcon glyph = ProgramPictures::icon(QString::fromLatin1(image));
        // A missing picture is left out, and QIcon then falls back on one of the others for that
        // state.
        if (!glyph.isNull())
            stress.addPixmap(glyph.pixmap(QSize(ButtonHeight, ButtonHeight)), mode, state);
    }
    row.stressButton->setIcon(stress);
    gap(bar, "ToolButton8");
    row.enterNameButton = button(bar, images.icon(15), true);
    gap(bar, "ToolButton21");
    row.resultsTableButton = button(bar, images.icon(0));
    gap(bar, "ToolButton19");
    row.trainingRecordButton = button(bar, images.icon(6));
    row.resultsFolderButton = button(bar, images.icon(16));
    gap(bar, "ToolButton18");
    row.lockButton = button(bar, images.icon(11), true);
    row.noResultsTableButton = button(bar, images.icon(23), true);
    gap(bar, "ToolButton10");
    row.soundButton = button(bar, images.icon(5), true);
    gap(bar, "ToolButton11", 24);
    row.helpButton = button(bar, images.icon(3));
    // Runs after the last control is made: the visitor dereferences each pointer, so one still
    // null would crash here. The lambda is generic because the controls have different types.
    row.visitParts([](const char* name, auto* part) { part->setObjectName(QString::fromLatin1(name)); });
    // The tool buttons draw the style's focus ring, too faint on the row's face to be seen.
    auto* focusRing = new FocusRingStyle(bar);
    // One style object serves the buttons, since setStyle does not take ownership. A button added
    // to the bar after this loop would not get it.
    for (QToolButton* toolButton : bar->findChildren<QToolButton*>())
        toolButton->setStyle(focusRing);
    return row;
}
