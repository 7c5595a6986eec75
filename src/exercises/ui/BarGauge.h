#pragma once

#include <QColor>
#include <QWidget>

// A horizontal bar gauge from 0 to 100, filled from the left in blue.
class BarGauge : public QWidget {
    Q_OBJECT

public:
    explicit BarGauge(QWidget* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
};
