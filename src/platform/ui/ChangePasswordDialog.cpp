/*
 * Builds a small form with three masked fields and hands back what was typed into them. ask()
 * empties the fields, runs the dialog and takes the texts out again; the result of exec() then
 * decides whether they are returned or dropped, so one dialog can be asked many times. Enter is
 * caught on its way to QDialog and moves through the fields in order before it can confirm.
 */
#include "ChangePasswordDialog.h"

#include "DialogInFront.h"
#include "Hints.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLineEdit* passwordField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(180);
    return field;
}

// A label that names its field for the keyboard (Alt and the marked letter) and for a screen reader.
void addRow(QFormLayout* form, const QString& text, QLineEdit* field) {
    // The form belongs to no widget yet while the constructor fills it, so the label starts
    // without a parent and gets the dialog as its parent when addLayout() takes the form in.
    auto* label = new QLabel(text, form->parentWidget());
    label->setBuddy(field);
    form->addRow(label, field);
}

// The field's text, which does not stay in the field.
QString takeText(QLineEdit* field) {
    const QString text = field->text();
    field->clear();
    return text;
}
} // namespace

// CustomizeWindowHint switches off the default title bar hints, so the title, the help button and
// the close button each have to be named.
ChangePasswordDialog::ChangePasswordDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ChangePasswordForm"));
    setWindowTitle(tr("Change password"));
    Hints::setHelpTopic(this, 12);

    m_oldPassword = passwordField(this, "OldPassword");
    m_newPassword = passwordField(this, "NewPassword");
    m_repeatedPassword = passwordField(this, "RepeatedPassword");
    auto* form = new QFormLayout;
    addRow(form, tr("&Old password:"), m_oldPassword);
    addRow(form, tr("&New password:"), m_newPassword);
    addRow(form, tr("New password &again:"), m_repeatedPassword);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_oldPassword, m_newPassword);
    setTabOrder(m_newPassword, m_repeatedPassword);
    // Whether a window that stays on top is on the screen is looked up here once, not at each
    // ask(); the filter that raises the dialog works at every showing.
    DialogInFront::prepare(*this);
}

std::optional<ChangePasswordDialog::Entries> ChangePasswordDialog::ask() {
    m_oldPassword->clear();
    m_newPassword->clear();
    m_repeatedPassword->clear();
    // The dialog remembers the field that had the focus last, so a second ask() would otherwise
    // not start at the first field.
    m_oldPassword->setFocus();
    const int result = exec();
    // Read before the result is looked at, so that a cancelled dialog is emptied too. The braces
    // are evaluated from left to right, in the order of the members of Entries.
    Entries entries{takeText(m_oldPassword), takeText(m_newPassword), takeText(m_repeatedPassword)};
    if (result != QDialog::Accepted)
        return std::nullopt;
    return entries;
}

void ChangePasswordDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    // Enter in the third field falls through to QDialog, which presses the default button.
    if (enter && (focused == m_oldPassword || focused == m_newPassword)) {
        (focused == m_oldPassword ? m_newPassword : m_repeatedPassword)->setFocus(Qt::TabFocusReason);
        return;
    }
    QDialog::keyPressEvent(event);
}
