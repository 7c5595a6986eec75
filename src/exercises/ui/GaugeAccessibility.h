#pragma once

class QWidget;

// Makes the drill gauges report their value (0 to 100) to assistive technology as progress bars
// with a value interface; the gauges tell of each change with a value-change event.
void installGaugeAccessibility();
// Tells assistive technology that a gauge shows a new value.
void reportGaugeValue(QWidget* gauge, int value);
