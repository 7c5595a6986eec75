#pragma once

#include <QFileDialog>

class QLabel;
class QPushButton;

// The folder browse dialog of the training record and the network settings. It starts at the
// desktop; with `scoreQenOnly` its OK button is enabled only while the selection ends in "ScoreQen"
// (any case), a line under the folders says why while it does not, and confirming such a folder
// otherwise (Enter in the name field) keeps the dialog open.
class ScoreQenFolderDialog : public QFileDialog {
    Q_OBJECT

public:
    ScoreQenFolderDialog(QWidget* parent, const QString& title, bool scoreQenOnly);

    // Shows the dialog modally; the confirmed folder, or an empty text when cancelled.
    static QString choose(QWidget* parent, const QString& title, bool scoreQenOnly);

public slots:
    void accept() override;

protected:
    // The file dialog enables its OK button itself whenever the selection changes; for a folder that
    // holds no results it is disabled again at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selection is a results folder (always so without `scoreQenOnly`).
    bool selectionAccepted() const;
    // OK and the line under the folders as the selection asks.
    void selectionChanged();

    bool m_scoreQenOnly;
    QPushButton* m_ok = nullptr;
    QLabel* m_message = nullptr;
};
