#pragma once

#include "platform/UserDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records every message and answers questions and prompts from prepared lists.
class FakeUserDialogs : public UserDialogs {
public:
    struct Shown {
        MessageKind kind;
        QString text;
        int helpTopic;
    };

    void showMessage(MessageKind kind, const QString& text, int helpTopic = 0) override {
        messages.append({kind, text, helpTopic});
    }
    bool askYesCancel(const QString& text) override { return answer(text); }
    bool askYesNo(const QString& text, bool noIsDefault = false) override {
        noIsDefaultOf.append(noIsDefault);
        return answer(text);
    }
    QString askText(const QString& title, const QString& prompt, const QString& defaultText) override {
        prompts.append(title + QStringLiteral(" | ") + prompt);
        if (textAnswers.isEmpty())
            return defaultText;
        const QString next = textAnswers.takeFirst();
        return next.isNull() ? defaultText : next;
    }

    QString askOpenFileName(const QString& folder, const QString& filter, const QString&) override {
        fileDialogs.append(QStringLiteral("open ") + folder + QStringLiteral(" ") + filter);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString askSaveFileName(const QString& defaultName, const QString& filter, const QString&) override {
        fileDialogs.append(QStringLiteral("save ") + defaultName + QStringLiteral(" ") + filter);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }

    void showProgress(const QString& step, int done, int total) override {
        progress.append(QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(step));
    }
    void endProgress() override { progress.append(QStringLiteral("end")); }

    QList<Shown> messages;
    // Each progress step shown as "done/total step", and "end" when the window closed.
    QStringList progress;
    QStringList fileDialogs;
    // Paths the next file dialogs return, in order; an empty text means cancelled.
    QStringList fileAnswers;
    QStringList questions;
    // For each Yes/No question, whether No was its default button.
    QList<bool> noIsDefaultOf;
    QStringList prompts;
    // Answers for the next questions, in order; true means Yes. When empty the answer is defaultAnswer.
    QList<bool> answers;
    bool defaultAnswer = false;
    // Texts for the next prompts; a null QString means the prompt is cancelled.
    QStringList textAnswers;

private:
    bool answer(const QString& text) {
        questions.append(text);
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
};
