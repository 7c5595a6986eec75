/*
 * Exposes the bar and pie gauges to Qt's accessibility framework through one template instantiated
 * for both. Qt hands an object and a class name to the installed factories, and a matching one
 * wraps the gauge in an interface that reads its value live. Value changes are pushed separately
 * as events.
 */
#include "GaugeAccessibility.h"

#include "BarGauge.h"
#include "PieGauge.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

template <typename Gauge> class GaugeInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeInterface(Gauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes, the value interface sits at a different address
        // than the object itself, and the caller gets an untyped pointer.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return QStringLiteral("%1 %").arg(gauge()->value());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return gauge()->value(); }
    // The drill sets the gauges; a reader only reads them.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

template <typename Gauge> QAccessibleInterface* gaugeInterface(const QString& className, QObject* object) {
    // Returning null on another class name lets Qt go on to other factories.
    if (className == QLatin1String(Gauge::staticMetaObject.className()) && object)
        return new GaugeInterface<Gauge>(static_cast<Gauge*>(object));
    return nullptr;
}

} // namespace

void installGaugeAccessibility() {
    // The static initialiser runs once per process, so every gauge constructor may call this
    // without registering the factories again.
    static const bool installed = [] {
        QAccessible::installFactory(gaugeInterface<BarGauge>);
        QAccessible::installFactory(gaugeInterface<PieGauge>);
        return true;
    }();
    Q_UNUSED(installed)
}

void reportGaugeValue(QWidget* gauge, int value) {
    QAccessibleValueChangeEvent changed(gauge, value);
    QAccessible::updateAccessibility(&changed);
}
