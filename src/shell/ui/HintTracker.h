#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the status bar on the long part of the hint of whatever is under the mouse pointer: the
// first non-empty hint of that control or of its parents, or nothing over a control without one.
// Highlighted menu items report their own status tips.
class HintTracker : public QObject {
    Q_OBJECT

public:
    explicit HintTracker(QObject* parent = nullptr);

    QString currentHint() const { return m_hint; }
    // Looks at the control under the given widget-local position again.
    void update(QWidget* underMouse);

signals:
    void hintChanged(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHint(const QString& hint);
    QString m_hint;
};
