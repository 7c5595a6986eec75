#pragma once

#include <QString>

class QObject;
class QWidget;

// A hint "short|long": the tool tip shows the short part, the status bar the long part. A hint
// without "|" serves as both. The whole hint is kept on the object so that other texts can be
// derived from it; the long part is also the accessible description, read after the control's
// accessible name.
namespace Hints {

void set(QObject* target, const QString& hint);
QString get(const QObject* target);
QString shortPart(const QString& hint);
QString longPart(const QString& hint);
// The long part of the first non-empty hint of the widget or of its parents.
QString statusTextFor(const QWidget* widget);

// The help topic of a control or window; 0 means none.
void setHelpTopic(QObject* target, int topic);
int helpTopic(const QObject* target);

} // namespace Hints
