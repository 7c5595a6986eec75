#pragma once

#include <QDialog>

class Messages;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSlots;

// The password dialog of the lock: one entry to check the stored password, two to set a new one.
class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 166;
    static constexpr int CheckHeight = 165;
    static constexpr int SetHeight = 235;

    PasswordDialog(Messages& messages, const TextSlots& texts, QWidget* parent = nullptr);

    enum class Answer {
        Refused,         // cancelled, or refused and told so
        Granted,         // the user may switch the lock
        ChangeRequested, // the user chose to change the password instead
    };

    // With an empty stored verifier, asks for a new password twice and on success puts its
    // verifier into stored (an empty password leaves it empty); otherwise asks once and checks the
    // entry against it. Escape closes the dialog without a change and without a message. While the
    // lock is open and a password is set, the dialog also offers "Change password…".
    Answer askPassword(QString& stored, bool lockOpen);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What exec() returns when "Change password…" was pressed.
    static constexpr int ChangeRequestedResult = 2;

    Answer refuse();

    Messages& m_messages;
    const TextSlots& m_texts;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_ok = nullptr;
    QLineEdit* m_repeatedPassword = nullptr;
    QLabel* m_repeatPrompt = nullptr;
    QPushButton* m_change = nullptr;
};
