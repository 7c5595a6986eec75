#pragma once

#include "platform/ProgressIndicator.h"

#include <memory>

class QProgressDialog;
class QString;
class QWidget;

// A progress dialog that is shown at once and never run with exec(): the program goes on working or
// waiting and handles events meanwhile, so the dialog's Cancel button and the rest of the screen
// stay alive. Application-modal, so that nothing else is started while it is up.
class QtProgressIndicator : public ProgressIndicator {
public:
    QtProgressIndicator(QWidget* parent, const QString& text, qint64 total);
    ~QtProgressIndicator() override;
    QtProgressIndicator(const QtProgressIndicator&) = delete;
    QtProgressIndicator& operator=(const QtProgressIndicator&) = delete;

    void setDone(qint64 done) override;
    bool cancelled() const override;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    qint64 m_total = 0;
};
