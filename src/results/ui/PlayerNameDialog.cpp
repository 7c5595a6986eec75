/*
 * Builds one dialog in two forms: a line edit for a rename, a combo box of stored names for a
 * merge. Just one of m_newName and m_target is created, and the null one tells the other methods
 * which form is in use. In the merge form the check box decides which of the two name lists
 * offerNames() puts in the combo box. The answers are read from the widgets after the dialog is
 * accepted.
 */
#include "PlayerNameDialog.h"

#include "platform/ui/DialogInFront.h"
#include "results/ResultRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

PlayerNameDialog::PlayerNameDialog(Command command, const QString& name, const QString& key,
                                   const QStringList& namesOfKey, const QStringList& allNames, QWidget* parent)
    : QDialog(parent)
    , m_command(command)
    , m_namesOfKey(namesOfKey)
    , m_allNames(allNames) {
    setObjectName(QStringLiteral("PlayerNameDialog"));
    setProperty("helpTopic", 27);
    const bool rename = command == Command::Rename;
    setWindowTitle(rename ? tr("Rename player") : tr("Merge player"));
    auto* layout = new QVBoxLayout(this);
    m_prompt = new QLabel(rename ? tr("&New name for \"%1\":").arg(name) : tr("Merge \"%1\" &into:").arg(name), this);
    // A name that looks like markup is shown as written.
    m_prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(m_prompt);
    QWidget* field = nullptr;
    if (rename) {
        m_newName = new QLineEdit(name, this);
        m_newName->setObjectName(QStringLiteral("NewName"));
        // One more than a name may have, so that a pasted name that is too long is refused, not cut.
        m_newName->setMaxLength(ResultRecorder::FieldLength + 1);
        m_newName->setAccessibleName(tr("New name for \"%1\"").arg(name));
        m_newName->selectAll();
        field = m_newName;
    } else {
        m_target = new QComboBox(this);
        m_target->setObjectName(QStringLiteral("MergeTarget"));
        m_target->setAccessibleName(tr("Player that \"%1\" is merged into").arg(name));
        field = m_target;
    }
    m_prompt->setBuddy(field);
    layout->addWidget(field);
    m_every = new QCheckBox(tr("In &every exercise of \"%1\" (otherwise only in %2)").arg(name, key), this);
    m_every->setObjectName(QStringLiteral("EveryExercise"));
    m_every->setChecked(true);
    layout->addWidget(m_every);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (m_target) {
        // Needs the check box and the button box made above: it reads the first and enables OK in
        // the second. Called once by hand because the check box was ticked before its signal is
        // connected.
        offerNames();
        connect(m_every, &QCheckBox::toggled, this, &PlayerNameDialog::offerNames);
    }
    field->setFocus();
    DialogInFront::prepare(*this);
}

// Refills the list but keeps the chosen name where the new list has it. findText() gives -1 for a
// missing name, which max() turns into the first entry. With no name to offer for this key, OK is
// disabled until the check box is ticked again.
void PlayerNameDialog::offerNames() {
    const QString kept = m_target->currentText();
    m_target->clear();
    m_target->addItems(everyExercise() ? m_allNames : m_namesOfKey);
    m_target->setCurrentIndex(std::max(0, static_cast<int>(m_target->findText(kept))));
    if (auto* ok = findChild<QDialogButtonBox*>())
        ok->button(QDialogButtonBox::Ok)->setEnabled(m_target->count() > 0);
}

QString PlayerNameDialog::chosenName() const {
    return m_newName ? m_newName->text() : m_target->currentText();
}

bool PlayerNameDialog::everyExercise() const {
    return m_every->isChecked();
}
