/*
 * Shows a text in a label and reports it to assistive technology even when it repeats. The first
 * label constructed registers a factory with QAccessible, which from then on supplies the
 * status-bar interface for labels of this class; announce() then sends the events.
 */
#include "AnnouncementLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncementLabelInterface : public QAccessibleWidget {
public:
    explicit AnnouncementLabelInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        // The label's text serves as its name only while no explicit accessible name is set.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcementLabelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(AnnouncementLabel::staticMetaObject.className()) && object)
        return new AnnouncementLabelInterface(static_cast<AnnouncementLabel*>(object));
    // Null tells Qt that this factory does not handle the class.
    return nullptr;
}

} // namespace

AnnouncementLabel::AnnouncementLabel(QWidget* parent)
    : QLabel(parent) {
    // A local static is initialised once, so later labels do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(announcementLabelInterface);
        return true;
    }();
    Q_UNUSED(installed)
}

void AnnouncementLabel::announce(const QString& text) {
    // The label's text is its accessible name, and a label reports a new text as a name change
    // itself; a repeated text changes nothing, yet is news.
    if (text != this->text()) {
        setText(text);
    } else {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#endif
}
