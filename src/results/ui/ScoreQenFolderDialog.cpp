#include "ScoreQenFolderDialog.h"

#include "results/RecordFolderText.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>

namespace ScoreQenFolderDialog {

QString choose(QWidget* parent, const QString& title, bool scoreQenOnly) {
    // Qt's own dialog, so that its OK button can be reached while the selection changes.
    QFileDialog dialog(parent, title, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    dialog.setObjectName(QStringLiteral("LMDBrowseDlg1"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (scoreQenOnly) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        auto update = [&dialog, buttons](const QString& path) {
            if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr)
                ok->setEnabled(RecordFolderText::acceptsSelection(path));
        };
        // LMDBrowseDlg1SelectionChanged
        QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, update);
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, update);
        update(dialog.directory().absolutePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    if (scoreQenOnly && !RecordFolderText::acceptsSelection(chosen))
        return {};
    return chosen;
}

} // namespace ScoreQenFolderDialog
