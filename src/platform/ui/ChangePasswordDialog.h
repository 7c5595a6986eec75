#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QKeyEvent;
class QLineEdit;

// Asks for a password to be changed: the present one, then the new one twice, in masked fields
// that a screen reader names by their labels. It only gathers the entries; whoever asks decides
// what they mean. The entries do not stay in the fields once they have been read.
class ChangePasswordDialog : public QDialog {
    Q_OBJECT

public:
    struct Entries {
        QString oldPassword;
        QString newPassword;
        QString repeatedPassword;
    };

    explicit ChangePasswordDialog(QWidget* parent = nullptr);

    // Shows the dialog modally, its fields empty; nothing when it was cancelled (Escape, Cancel or
    // its close box).
    std::optional<Entries> ask();

protected:
    // Enter in the first two fields goes on to the next one rather than confirming a form that is
    // half filled in.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_oldPassword = nullptr;
    QLineEdit* m_newPassword = nullptr;
    QLineEdit* m_repeatedPassword = nullptr;
};
