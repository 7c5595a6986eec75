#pragma once

#include "platform/ui/ChartFactory.h"

#include <QChartView>
#include <QHash>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

// A chart over time drawn by Qt Charts: the view, its chart and the chart's two axes.
class QtTimeChart : public QChartView, public TimeChart {
    Q_OBJECT

public:
    QtTimeChart(const TimeChartLook& look, QWidget* parent);

    QWidget* view() override { return this; }
    int addLine(const ChartLine& line, const QList<QPointF>& points) override;
    void removeLine(int line) override;
    void setTimeRange(const QDateTime& from, const QDateTime& to) override;

private:
    QDateTimeAxis* m_timeAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    QHash<int, QLineSeries*> m_lines;
    int m_nextLine = 1;
};
