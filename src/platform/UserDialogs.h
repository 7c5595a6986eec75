#pragma once

#include "ProgressIndicator.h"

#include <QString>
#include <QStringList>
#include <memory>

enum class MessageKind { Error, Warning, Information };

// Modal questions and messages to the user. The real implementation shows message boxes; tests
// hand in a fake that records what was shown and answers from a prepared list.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A message box with an OK button, and a Help button when helpTopic is not 0.
    virtual void showMessage(MessageKind kind, const QString& text, int helpTopic = 0) = 0;
    // A warning box with the buttons Yes and Cancel; true for Yes.
    virtual bool askYesCancel(const QString& text) = 0;
    // A question box with the buttons Yes and No; true for Yes. Enter answers Yes unless
    // noIsDefault, as for a question whose Yes loses data.
    virtual bool askYesNo(const QString& text, bool noIsDefault = false) = 0;
    // A modal text prompt; returns the entered text, or defaultText when cancelled.
    virtual QString askText(const QString& title, const QString& prompt, const QString& defaultText) = 0;
    // The text prompt for a player's name: while the user types, a list below the field offers the
    // known names that begin with the typed letters (in any case), and none when no name does.
    // Dialogs that cannot offer names ask as askText does.
    virtual QString askName(const QString& title, const QString& prompt, const QString& defaultText,
                            const QStringList& knownNames) {
        Q_UNUSED(knownNames)
        return askText(title, prompt, defaultText);
    }
    // A file dialog to choose an existing file; an empty result means cancelled. The filter is in
    // Qt's form ("Language files (*.lgqt)").
    virtual QString askOpenFileName(const QString& folder, const QString& filter, const QString& defaultSuffix) = 0;
    // A window for a long piece of work that cannot be interrupted: shows it, or moves it on to the
    // step named and done of total steps; endSteps closes it.
    virtual void showSteps(const QString& step, int done, int total) = 0;
    virtual void endSteps() = 0;
    // A file dialog to choose a file to write, asking before overwriting; empty means cancelled.
    virtual QString askSaveFileName(const QString& defaultName, const QString& filter,
                                    const QString& defaultSuffix) = 0;
    // A window with the text and a Cancel button that stays while the program works or waits, for
    // as long as the returned object lives; `total` 0 shows no share, only that the program is busy.
    // Dialogs without windows (a command-line tool's) show nothing, and nothing is ever cancelled.
    virtual std::unique_ptr<ProgressIndicator> showProgress(const QString& text, qint64 total) {
        Q_UNUSED(text)
        Q_UNUSED(total)
        return std::make_unique<NoProgressWindow>();
    }

private:
    class NoProgressWindow : public ProgressIndicator {
    public:
        void setDone(qint64) override {}
        bool cancelled() const override { return false; }
    };
};
