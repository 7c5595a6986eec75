#pragma once

#include <QColor>
#include <QWidget>

// A round gauge from 0 to 100: a pie slice for the value in the gauge's colour, with the value as
// a percentage in the middle.
class PieGauge : public QWidget {
    Q_OBJECT

public:
    explicit PieGauge(QWidget* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
    QColor m_colour = QColor(0, 128, 0);
};
