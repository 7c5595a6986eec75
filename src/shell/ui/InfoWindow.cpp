/*
 * A stay-on-top dialog that puts off creating its panel and OK button until the first
 * setVisible(true); m_built then keeps later showings from adding a second layout and a second set
 * of controls.
 */
#include "InfoWindow.h"

#include "ProgramInfoPanel.h"
#include "platform/ui/Hints.h"

#include <QPushButton>
#include <QVBoxLayout>

InfoWindow::InfoWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Info"));
    Hints::setHelpTopic(this, 1);
}

// Before the window is laid out for its first showing, so that it gets the size of its contents.
void InfoWindow::setVisible(bool visible) {
    if (visible && !m_built)
        buildContents();
    QDialog::setVisible(visible);
}

void InfoWindow::buildContents() {
    m_built = true;
    auto* layout = new QVBoxLayout(this);
    auto* panel = new ProgramInfoPanel(this);
    layout->addWidget(panel);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Button2"));
    QFont bold = ok->font();
    bold.setBold(true);
    ok->setFont(bold);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // From here on the layout holds the dialog at its size hint: the user can't resize it, and it
    // follows its contents if they change size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
