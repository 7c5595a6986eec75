#pragma once

#include "language/ControlText.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// The long-lived windows whose captions and hints the interface language sets, found by their
// object names; and the reading and writing of those texts on whatever kind of control holds them.
class ControlTexts {
public:
    void addWindow(QWidget* window);

    QWidget* window(QStringView name) const;
    // A control of a window by its object name; the window itself when control is empty.
    QObject* find(QStringView window, QStringView control) const;

    // Assigns one text; a window or control that does not exist is left out.
    void apply(const ControlText& text) const;

    static QString caption(const QObject* target);
    static void setCaption(QObject* target, const QString& caption);

private:
    QList<QPointer<QWidget>> m_windows;
};
