#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The password dialog of the lock: one entry to check a password, two to set a new one.
class TPasswordForm : public QDialog {
    Q_OBJECT

public:
    explicit TPasswordForm(QWidget* parent = nullptr);

private:
    QLabel* m_label1 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QPushButton* m_ok = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLabel* m_label2 = nullptr;
};
