#pragma once

#include "platform/UserDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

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

    QString askName(const QString& title, const QString& prompt, const QString& defaultText,
                    const QStringList& knownNames) override {
        offeredNames.append(knownNames);
        return askText(title, prompt, defaultText);
    }

    QString askOpenFileName(const QString& folder, const QString& filter, const QString&) override {
        fileDialogs.append(QStringLiteral("open ") + folder + QStringLiteral(" ") + filter);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString askSaveFileName(const QString& defaultName, const QString& filter, const QString&) override {
        fileDialogs.append(QStringLiteral("save ") + defaultName + QStringLiteral(" ") + filter);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }

    // A progress window: records its text and every share shown, and is cancelled once it has been
    // asked cancelled() `cancelAfterChecks` times (never when negative). `onCheck` runs at each
    // check, so that a test can change the world while the program waits.
    struct Progress {
        QString text;
        qint64 total = 0;
        QList<qint64> done;
        int checks = 0;
        bool open = true;
    };
    std::unique_ptr<ProgressIndicator> showProgress(const QString& text, qint64 total) override {
        progress.append({text, total, {}, 0, true});
        return std::make_unique<FakeProgress>(*this, progress.size() - 1);
    }

    QList<Shown> messages;
    QList<Progress> progress;
    int cancelAfterChecks = -1;
    std::function<void(int check)> onCheck;
    void showSteps(const QString& step, int done, int total) override {
        steps.append(QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(step));
    }
    void endSteps() override { steps.append(QStringLiteral("end")); }

    // Each step of uninterruptible work shown as "done/total step", and "end" when the window closed.
    QStringList steps;
    QStringList fileDialogs;
    // Paths the next file dialogs return, in order; an empty text means cancelled.
    QStringList fileAnswers;
    QStringList questions;
    // For each Yes/No question, whether No was its default button.
    QList<bool> noIsDefaultOf;
    QStringList prompts;
    // For each name prompt, the known names it offered.
    QList<QStringList> offeredNames;
    // Answers for the next questions, in order; true means Yes. When empty the answer is defaultAnswer.
    QList<bool> answers;
    bool defaultAnswer = false;
    // Texts for the next prompts; a null QString means the prompt is cancelled.
    QStringList textAnswers;

private:
    class FakeProgress : public ProgressIndicator {
    public:
        FakeProgress(FakeUserDialogs& owner, qsizetype index)
            : m_owner(owner)
            , m_index(index) {}
        ~FakeProgress() override { m_owner.progress[m_index].open = false; }
        void setDone(qint64 done) override { m_owner.progress[m_index].done.append(done); }
        bool cancelled() const override {
            const int check = ++m_owner.progress[m_index].checks;
            if (m_owner.onCheck)
                m_owner.onCheck(check);
            return m_owner.cancelAfterChecks >= 0 && check > m_owner.cancelAfterChecks;
        }

    private:
        FakeUserDialogs& m_owner;
        qsizetype m_index;
    };

    bool answer(const QString& text) {
        questions.append(text);
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }
};
