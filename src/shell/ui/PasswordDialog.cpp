#include "PasswordDialog.h"

#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/ui/Hints.h"
#include "shell/PasswordVerifier.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

namespace {
// Entries are shown as "*", whatever the desktop style would show.
class StarEchoStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QLineEdit* passwordEdit(QWidget* parent, const char* name, QStyle* style, const QRect& place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
    edit->setGeometry(place);
    return edit;
}

QLabel* promptLabel(QWidget* parent, const char* name, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(place);
    return label;
}
} // namespace

PasswordDialog::PasswordDialog(Messages& messages, const TextSlots& texts, QWidget* parent)
    // Only the help button and the close box, which means "no change" as Escape does. Without the
    // close box the window manager is told nothing of the buttons and shows all of them.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_messages(messages)
    , m_texts(texts) {
    setObjectName(QStringLiteral("PasswordForm"));
    setWindowTitle(QStringLiteral(" "));
    Hints::setHelpTopic(this, 12);
    setFixedSize(ClientWidth, SetHeight);
    auto* style = new StarEchoStyle;
    style->setParent(this);

    m_prompt = promptLabel(this, "Label1", QRect(8, 8, 150, 50));
    m_password = passwordEdit(this, "Edit1", style, QRect(8, 62, 150, 26));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(false);
    m_ok->setFocusPolicy(Qt::ClickFocus); // the tab key goes from one entry to the other
    m_ok->setGeometry(45, 100, 75, 28);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_repeatedPassword = passwordEdit(this, "Edit2", style, QRect(8, 140, 150, 26));
    m_repeatPrompt = promptLabel(this, "Label2", QRect(8, 170, 150, 50));
    // A screen reader names each entry by the prompt beside it, in the interface language.
    m_prompt->setBuddy(m_password);
    m_repeatPrompt->setBuddy(m_repeatedPassword);
    setTabOrder(m_password, m_repeatedPassword);
    m_repeatedPassword->hide();
    m_repeatPrompt->hide();
    // Below OK, in the room the second entry takes when a new password is set; reached with Tab
    // from the entry or with its letter. Enter presses it while it has the focus, not OK.
    m_change = new QPushButton(this);
    m_change->setObjectName(QStringLiteral("ChangePassword"));
    m_change->setAutoDefault(true);
    m_change->setGeometry(8, 134, 150, 26);
    m_change->setText(tr("&Change password…"));
    connect(m_change, &QPushButton::clicked, this, [this] { done(ChangeRequestedResult); });
    setTabOrder(m_password, m_change);
    m_change->hide();
}

void PasswordDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_change->setText(tr("&Change password…"));
    QDialog::changeEvent(event);
}

PasswordDialog::Answer PasswordDialog::askPassword(QString& stored, bool lockOpen) {
    m_password->setFocus();
    m_password->clear();
    m_repeatedPassword->clear();
    const bool setMode = stored.isEmpty();
    m_repeatedPassword->setVisible(setMode);
    m_repeatPrompt->setVisible(setMode);
    m_change->setVisible(!setMode && lockOpen);
    setFixedSize(ClientWidth, setMode ? SetHeight : CheckHeight);
    if (setMode)
        Hints::set(this, QString()); // until a text set assigns it again
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const int result = exec();
    const QString entry = m_password->text();
    const QString repeated = m_repeatedPassword->text();
    // The entries do not stay in the dialog between showings.
    m_password->clear();
    m_repeatedPassword->clear();
    if (result == ChangeRequestedResult)
        return Answer::ChangeRequested;
    if (result != QDialog::Accepted)
        return Answer::Refused;

    if (setMode) {
        if (entry != repeated)
            return refuse();
        if (!entry.isEmpty()) {
            const std::optional<QString> verifier = PasswordVerifier::make(entry);
            if (!verifier)
                return refuse(); // nothing is stored, so nothing is lost
            stored = *verifier;
        }
        return Answer::Granted;
    }
    if (!PasswordVerifier::matches(stored, entry))
        return refuse();
    return Answer::Granted;
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
    // With two entries, Enter in the first goes on to the second rather than confirming a password
    // typed only once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_repeatedPassword->isVisible() && focusWidget() == m_password) {
        m_repeatedPassword->setFocus(Qt::TabFocusReason);
        return;
    }
    QDialog::keyPressEvent(event);
}

PasswordDialog::Answer PasswordDialog::refuse() {
    m_messages.error(m_texts.txtAuthorisationDenied());
    return Answer::Refused;
}
