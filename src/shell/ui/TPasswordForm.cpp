/*
 * Lays out a fixed 166 by 206 dialog in which a click on OK accepts; the typed text is neither
 * read nor compared here. The second entry and its label are created together with the first but
 * stay hidden until something shows them.
 */
#include "TPasswordForm.h"

#include "Hints.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TPasswordForm::TPasswordForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint) {
    setObjectName(QStringLiteral("PasswordForm"));
    setWindowTitle(QStringLiteral(" "));
    Hints::setHelpTopic(this, 12);
    setFixedSize(166, 206);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setWordWrap(true);
    m_label1->setGeometry(8, 8, 150, 40);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setEchoMode(QLineEdit::Password);
    m_edit1->setGeometry(8, 52, 150, 24);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    // Tab passes over OK, yet Enter in an entry still presses it because it is the default button.
    m_ok->setFocusPolicy(Qt::ClickFocus);
    m_ok->setGeometry(45, 84, 75, 26);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_edit2 = new QLineEdit(this);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    m_edit2->setEchoMode(QLineEdit::Password);
    m_edit2->setGeometry(8, 120, 150, 24);
    m_edit2->hide();

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setAlignment(Qt::AlignCenter);
    m_label2->setWordWrap(true);
    m_label2->setGeometry(8, 148, 150, 40);
    m_label2->hide();

    // Without a screen the dialog keeps its default position. The centre of the 166 by 206
    // rectangle is (82, 102), so the top left corner lands that far left of and above the screen's
    // centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
