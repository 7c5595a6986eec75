#pragma once

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// The read-me window: the text of the current language's read-me file above an OK button.
class ReadmeWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReadmeWindow(QWidget* parent = nullptr);

    // Loads the text; on any failure the window keeps the text it had and false is returned.
    bool loadText(const QString& path);
    QString text() const;

private:
    QPlainTextEdit* m_memo = nullptr;
    QGroupBox* m_group = nullptr;
    QPushButton* m_button = nullptr;
};
