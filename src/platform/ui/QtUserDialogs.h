#pragma once

#include "platform/UserDialogs.h"

#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// Message boxes, the text prompt and the file dialogs of Qt Widgets. A message box is never taller
// than the screen: a text too long for it is cut (see MessageText).
class QtUserDialogs : public UserDialogs {
public:
    // helpRequested runs when the Help button of a message box is pressed.
    explicit QtUserDialogs(std::function<QWidget*()> parent = {}, std::function<void(int)> helpRequested = {});
    ~QtUserDialogs() override;

    void showMessage(MessageKind kind, const QString& text, int helpTopic = 0) override;
    bool askYesCancel(const QString& text) override;
    bool askYesNo(const QString& text, bool noIsDefault = false) override;
    QString askText(const QString& title, const QString& prompt, const QString& defaultText) override;
    QString askName(const QString& title, const QString& prompt, const QString& defaultText,
                    const QStringList& knownNames) override;
    QString askOpenFileName(const QString& folder, const QString& filter, const QString& defaultSuffix) override;
    QString askSaveFileName(const QString& defaultName, const QString& filter, const QString& defaultSuffix) override;
    std::unique_ptr<ProgressIndicator> showProgress(const QString& text, qint64 total) override;
    void showSteps(const QString& step, int done, int total) override;
    void endSteps() override;

private:
    QWidget* parent() const;
    // The text prompt, its field offering the known names when there are any.
    QString prompt(const QString& title, const QString& prompt, const QString& defaultText,
                   const QStringList& knownNames);
    std::function<QWidget*()> m_parent;
    std::function<void(int)> m_helpRequested;
    // The folder of the last file chosen to write; kept for the run only.
    QString m_lastSaveFolder;
    std::unique_ptr<QProgressDialog> m_progress;
};
