/*
 * Lets the user pick a folder, optionally only one that RecordFolderText accepts as a results
 * folder. In that restricted mode each change of selection, and each change in the OK button's
 * enabled state, leads to selectionChanged, which disables the button and shows the explanation as
 * needed. accept makes the final check, for confirmations that bypass the button.
 */
#include "ScoreQenFolderDialog.h"

#include "platform/ui/DialogInFront.h"
#include "results/RecordFolderText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

ScoreQenFolderDialog::ScoreQenFolderDialog(QWidget* parent, const QString& title, bool scoreQenOnly)
    : QFileDialog(parent, title, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
    , m_scoreQenOnly(scoreQenOnly) {
    setObjectName(QStringLiteral("LMDBrowseDlg1"));
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog, so that its OK button can be reached while the selection changes.
    setOption(QFileDialog::DontUseNativeDialog);
    DialogInFront::prepare(*this);
    // Without the restriction m_ok and m_message stay null, so the other methods must test
    // m_scoreQenOnly before using the label.
    if (!m_scoreQenOnly)
        return;
    if (auto* buttons = findChild<QDialogButtonBox*>())
        m_ok = buttons->button(QDialogButtonBox::Open);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("ResultsFolderMessage"));
    m_message->setWordWrap(true);
    m_message->setText(tr("Only a folder named ScoreQen holds results: choose a folder whose name ends in ScoreQen."));
    // The dialog's own grid; the line goes under everything else, across all its columns.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_message, grid->rowCount(), 0, 1, grid->columnCount());
    if (m_ok)
        m_ok->installEventFilter(this);
    connect(this, &QFileDialog::currentChanged, this, &ScoreQenFolderDialog::selectionChanged);
    connect(this, &QFileDialog::directoryEntered, this, &ScoreQenFolderDialog::selectionChanged);
    selectionChanged();
}

// Returns an empty text also when the dialog was accepted with nothing selected.
QString ScoreQenFolderDialog::choose(QWidget* parent, const QString& title, bool scoreQenOnly) {
    ScoreQenFolderDialog dialog(parent, title, scoreQenOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ScoreQenFolderDialog::selectionAccepted() const {
    if (!m_scoreQenOnly)
        return true;
    const QStringList selected = selectedFiles();
    return !selected.isEmpty() && RecordFolderText::acceptsSelection(selected.constFirst());
}

// Only disables OK, leaving the enabling to QFileDialog. Disabling sends another EnabledChange
// through eventFilter back into this method, but the second setEnabled(false) changes nothing, so
// it ends there.
void ScoreQenFolderDialog::selectionChanged() {
    if (!m_scoreQenOnly)
        return;
    const bool accepted = selectionAccepted();
    if (m_ok && !accepted)
        m_ok->setEnabled(false);
    m_message->setVisible(!accepted);
}

bool ScoreQenFolderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ok && event->type() == QEvent::EnabledChange)
        selectionChanged();
    // The event is passed on in either case, so the button still handles its own change.
    return QFileDialog::eventFilter(watched, event);
}

void ScoreQenFolderDialog::accept() {
    if (!selectionAccepted()) {
        // The line under the folders says why; the dialog stays open for another choice.
        QApplication::beep();
        // The label exists here, since selectionAccepted is false only in restricted mode.
        m_message->show();
        return;
    }
    QFileDialog::accept();
}
