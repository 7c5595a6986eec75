/*
 * Builds a row of five flat buttons from one table of designs and turns their clicks into a single
 * signal that says which button it was. The button's number links everything: it indexes the
 * designs, the stored buttons and the hints, and is cast to the Button value sent with the signal.
 */
#include "RecordNavigator.h"

#include "platform/ui/StandardIcon.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {
struct Design {
    const char* name;
    QStyle::StandardPixmap picture;
    const char* accessible;
};
// The order must match the Button enum, since the constructor casts the index: entry 4 becomes
// Delete.
const Design Designs[] = {
    {"First", QStyle::SP_MediaSkipBackward, QT_TRANSLATE_NOOP("RecordNavigator", "First row of the %1")},
    {"Prior", QStyle::SP_MediaSeekBackward, QT_TRANSLATE_NOOP("RecordNavigator", "Prior row of the %1")},
    {"Next", QStyle::SP_MediaSeekForward, QT_TRANSLATE_NOOP("RecordNavigator", "Next row of the %1")},
    {"Last", QStyle::SP_MediaSkipForward, QT_TRANSLATE_NOOP("RecordNavigator", "Last row of the %1")},
    {"Delete", QStyle::SP_TrashIcon, QT_TRANSLATE_NOOP("RecordNavigator", "Delete the selected row of the %1")},
};
} // namespace

RecordNavigator::RecordNavigator(const QString& objectName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(Designs[i].name));
        button->setIcon(StandardIcon::lazy(Designs[i].picture));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(button);
        m_buttons[i] = button;
        const auto which = static_cast<Button>(i);
        connect(button, &QToolButton::clicked, this, [this, which] { emit clicked(which); });
    }
}

void RecordNavigator::nameButtons(const QString& tableName) {
    // The design texts are only marked for translation; tr looks them up at each call, so calling
    // again after a language change renews the names.
    for (int i = 0; i < 5; ++i)
        m_buttons[i]->setAccessibleName(tr(Designs[i].accessible).arg(tableName));
}

void RecordNavigator::setDeleteOffered(bool offered) {
    m_buttons[Delete]->setVisible(offered);
}

bool RecordNavigator::deleteOffered() const {
    // Asks for the button's own hidden flag, because isVisible would also be false while the
    // window around it is not shown.
    return !m_buttons[Delete]->isHidden();
}

void RecordNavigator::setHints(const QStringList& hints) {
    // hints: First, Prior, Next, Last, (Insert), Delete
    const int hintOfButton[] = {0, 1, 2, 3, 5};
    // Entry 4 of the hints is skipped, so Delete takes entry 5. With a shorter list, value gives
    // an empty hint instead of reading past the end.
    for (int i = 0; i < 5; ++i) {
        const QString accessible = m_buttons[i]->accessibleName();
        m_buttons[i]->setToolTip(hints.value(hintOfButton[i]));
        m_buttons[i]->setAccessibleName(accessible);
    }
}
