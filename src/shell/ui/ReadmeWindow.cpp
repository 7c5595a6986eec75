/*
 * Shows a text file read-only above a fixed-height strip with the program's icon and an OK button.
 * The constructor builds the window with an empty text box. loadText() then fills it and can be
 * called again to replace the text, and text() reads back what the box holds.
 */
#include "ReadmeWindow.h"

#include "ImageList.h"
#include "platform/ui/Hints.h"
#include "platform/ui/ProgramPictures.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReadmeWindow::ReadmeWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint) {
    setObjectName(QStringLiteral("ReadmeForm"));
    setWindowTitle(QStringLiteral("README"));
    Hints::setHelpTopic(this, 4);
    resize(686, 544);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    // Reachable by the tab key, so that the text can be scrolled without a mouse; OK keeps the
    // focus when the window opens, so that Enter closes it.
    m_memo->setFocusPolicy(Qt::StrongFocus);
    m_memo->setAccessibleName(QStringLiteral("README"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_memo);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_group->setFixedHeight(58);
    layout->addWidget(m_group);

    auto* bevel = new QFrame(m_group);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The strip has no layout, so its children are placed by hand: the bevel ends at 10 + 40 = 50
    // of the 58 pixels.
    bevel->setGeometry(8, 10, 40, 40);
    auto* image = new QLabel(bevel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(4, 4, 32, 32);
    const QIcon icon = ProgramPictures::icon(QStringLiteral("app-icon"));
    if (!icon.isNull())
        image->setPixmap(icon.pixmap(QSize(32, 32)));

    m_button = new QPushButton(QStringLiteral("&OK"), m_group);
    m_button->setObjectName(QStringLiteral("Button1"));
    m_button->setDefault(true);
    m_button->resize(71, 26);
    connect(m_button, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(m_button, m_memo);
    m_button->setFocus();

    // The button is centred once; resizing the window later does not move it.
    m_group->resize(width(), 58);
    // The layout has not sized the group yet, hence the explicit width above: at 686 the button's
    // left edge is (686 - 71) / 2 = 307.
    m_button->move((m_group->width() - m_button->width()) / 2, 18);
}

bool ReadmeWindow::loadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll() may return only part of the file when reading fails, so the error state is checked
    // before the old text is replaced.
    if (file.error() != QFileDevice::NoError)
        return false;
    // Invalid UTF-8 becomes replacement characters rather than a failure, and an empty file clears
    // the text.
    m_memo->setPlainText(QString::fromUtf8(bytes));
    return true;
}

QString ReadmeWindow::text() const {
    return m_memo->toPlainText();
}
