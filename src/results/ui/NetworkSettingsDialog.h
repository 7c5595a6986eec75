#pragma once

#include <QDialog>

class Messages;
class NetworkClientTuning;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TextSlots;

// The network settings dialog: the folder that holds, or is to hold, the shared "ScoreQen" folder,
// and whether to tune the Windows network clients on OK. Without a tuning (no Windows registry on
// this system) the check box is shown disabled, with a hint that says why. The dialog lives for the
// whole run, so the check box keeps its state from one use to the next.
class NetworkSettingsDialog : public QDialog {
    Q_OBJECT

public:
    NetworkSettingsDialog(Messages& messages, const TextSlots& texts, const QString& exeDir,
                          NetworkClientTuning* tuning, QWidget* parent = nullptr);

    // Shows the dialog modally on the current folder and returns the folder chosen, with a trailing
    // "/": the typed one on OK (after the tuning when the box is ticked), the current one on Cancel
    // or when the typed folder does not exist (txtInvalidDirectory). A registry error of the tuning
    // is thrown as RegistryError.
    QString ChooseDataRoot(const QString& current);

    QLineEdit* folderField() const { return m_folder; }

public slots:
    void browseForFolder();
    void chooseLocalFolder();

private:
    Messages& m_messages;
    const TextSlots& m_texts;
    QString m_exeDir;
    NetworkClientTuning* m_tuning;
    QLineEdit* m_folder = nullptr;
    QToolButton* m_browse = nullptr;
    QCheckBox* m_checkBox = nullptr;
};
