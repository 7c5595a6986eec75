#pragma once

#include <QDialog>

class Messages;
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

    // With an empty stored verifier, asks for a new password twice and on success puts its
    // verifier into stored (an empty password leaves it empty); otherwise asks once and checks the
    // entry against it. Returns whether the user may switch the lock; a refusal has been told.
    // Escape closes the dialog without a change and without a message.
    bool askPassword(QString& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool refuse();

    Messages& m_messages;
    const TextSlots& m_texts;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_ok = nullptr;
    QLineEdit* m_repeatedPassword = nullptr;
    QLabel* m_repeatPrompt = nullptr;
};
