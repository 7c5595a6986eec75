#pragma once

#include <QAbstractSpinBox>
#include <functional>
#include <optional>

// A spin edit whose typed text is its value: no limits of its own beyond an optional upper one,
// step 1. Only digits and the signs + and - can be typed; any other key is refused with a beep.
// Every change of the text, typed, stepped or set by the program, emits textChanged.
class WholeNumberSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit WholeNumberSpinEdit(QWidget* parent = nullptr);

    QString text() const;
    // Shows a text; emits textChanged only when the displayed text changes.
    void setText(const QString& text);
    void setRefusedKeyHandler(std::function<void()> handler) { m_refused = std::move(handler); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void()> m_refused;
};
