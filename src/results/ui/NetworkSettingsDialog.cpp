/*
 * Builds a modal dialog with one editable folder field, two buttons that only fill that field, and
 * a check box for the registry tuning. ChooseDataRoot() is the way through it: it puts the current
 * folder in the field, runs the dialog, tunes when that was confirmed and ticked, and leaves the
 * judgement of the typed text to NetworkSettings. The widgets are built once in the constructor,
 * so the field is refilled at each call while the check box keeps its state.
 */
#include "NetworkSettingsDialog.h"

#include "ScoreQenFolderDialog.h"
#include "platform/ui/StandardIcon.h"
#include "results/NetworkClientTuning.h"
#include "results/NetworkSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The design measures the outer window; Qt's geometry is the client area.
constexpr int DesignWidth = 383;
constexpr int DesignHeight = 175 - 20;
} // namespace

NetworkSettingsDialog::NetworkSettingsDialog(Messages& messages, const TextSlots& texts, const QString& exeDir,
                                             NetworkClientTuning* tuning, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_texts(texts)
    , m_exeDir(exeDir)
    , m_tuning(tuning) {
    setObjectName(QStringLiteral("NetDialogForm"));
    setWindowTitle(QStringLiteral("SERVER"));
    setProperty("helpTopic", 11);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(9);
    layout->addWidget(panel);

    // FormCreate: the folder field at the top.
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(0);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("ComboEdit1"));
    m_folder->setAccessibleName(QStringLiteral("Folder that holds the ScoreQen database folder"));
    // A results server is entered here too; its password never is (see help topic 11).
    m_folder->setPlaceholderText(QStringLiteral("folder, or postgresql://user@host/database"));
    m_browse = new QToolButton(this);
    m_browse->setObjectName(QStringLiteral("ComboEdit1Button"));
    m_browse->setIcon(StandardIcon::lazy(QStyle::SP_DirOpenIcon));
    m_browse->setAccessibleName(QStringLiteral("Browse for the folder"));
    m_browse->setFocusPolicy(Qt::StrongFocus);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(m_browse);
    layout->addLayout(folderRow);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    // Enter in the folder field presses this button.
    ok->setDefault(true);
    ok->setAccessibleName(QStringLiteral("OK: use this folder"));
    auto* local = new QPushButton(QStringLiteral("&local"), this);
    local->setObjectName(QStringLiteral("Button1"));
    local->setAccessibleName(QStringLiteral("Use the program folder"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel: keep the folder"));
    buttons->addWidget(ok);
    buttons->addWidget(local);
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setProperty("helpTopic", 14);
    auto* groupLayout = new QHBoxLayout(group);
    m_checkBox = new QCheckBox(group);
    m_checkBox->setObjectName(QStringLiteral("CheckBox1"));
    // Ticked before the check for a tuning below, so without one the box stays ticked though
    // disabled; ChooseDataRoot() therefore tests m_tuning as well as the box.
    m_checkBox->setChecked(true);
    m_checkBox->setAccessibleName(QStringLiteral("Perform registry changes on OK"));
    auto* label = new QLabel(group);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    label->setBuddy(m_checkBox);
    groupLayout->addWidget(m_checkBox);
    groupLayout->addWidget(label, 1);
    layout->addWidget(group);
    if (!m_tuning) {
        m_checkBox->setEnabled(false);
        const QString why = QStringLiteral("This system has no Windows registry: here the dialog only chooses the "
                                           "folder.");
        m_checkBox->setToolTip(why);
        m_checkBox->setAccessibleDescription(why);
        group->setToolTip(why);
    }

    // Each call places its second widget right after its first, so the chain must be written in
    // the order the focus is to travel; a new control goes between two of these calls.
    setTabOrder(m_folder, m_browse);
    setTabOrder(m_browse, ok);
    setTabOrder(ok, local);
    setTabOrder(local, cancel);
    setTabOrder(cancel, m_checkBox);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Neither this button nor the next closes the dialog: they change the field's text, and
    // nothing takes effect until OK.
    connect(local, &QPushButton::clicked, this, &NetworkSettingsDialog::chooseLocalFolder);
    connect(m_browse, &QToolButton::clicked, this, &NetworkSettingsDialog::browseForFolder);
    resize(DesignWidth, DesignHeight);
}

// The tuning runs before the folder is judged, so an error it throws leaves this method without a
// result. A cancelled dialog passes through chosenFolder() too, with `confirmed` false and
// `current` to fall back on; the typed text is still in the field then, but the next call
// overwrites it.
QString NetworkSettingsDialog::ChooseDataRoot(const QString& current) {
    m_folder->setText(current);
    const bool confirmed = exec() == QDialog::Accepted;
    if (confirmed && m_tuning && m_checkBox->isChecked())
        m_tuning->TuneNetworkClient();
    return NetworkSettings(m_messages, m_texts).chosenFolder(confirmed, m_folder->text(), current);
}

void NetworkSettingsDialog::browseForFolder() {
    const QString chosen = ScoreQenFolderDialog::choose(this, windowTitle(), false);
    // An empty choice leaves the field as it was. Otherwise a "/" is added only where none ends
    // the path: "D:/Scores" becomes "D:/Scores/", while "D:/" stays as it is.
    if (!chosen.isEmpty())
        m_folder->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
}

// The folder given to the constructor goes in as it is; no "/" is added here.
void NetworkSettingsDialog::chooseLocalFolder() {
    m_folder->setText(m_exeDir);
}
