#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QtPlugin>

class QWidget;

// How a chart over time looks: its title, a time axis below and a value axis on the left with
// their titles, and the language of its dates and numbers.
struct TimeChartLook {
    QLocale locale;
    QString title;
    QString timeTitle;
    // The format of the dates along the time axis (QDateTime::toString), in `locale`.
    QString dateFormat;
    int timeTicks = 5;
    QString valueTitle;
    qreal valueMin = 0;
    qreal valueMax = 100;
    int valueTicks = 6;
    int valueMinorTicks = 1;
    // The format of the values along the value axis (printf style).
    QString valueFormat = QStringLiteral("%.0f");
};

// A line of the chart: its name in the legend, its pen, and whether each point shows as a dot.
struct ChartLine {
    QString name;
    QPen pen;
    bool dots = false;
};

// A chart of lines over time, as the chart plug-in makes it. Its view is a widget of the window
// that asked for it and goes with it; so does the chart.
class TimeChart {
public:
    virtual ~TimeChart() = default;

    // The widget that shows the chart, a child of the parent the chart was made for.
    virtual QWidget* view() = 0;
    // Adds a line through `points`, whose x is a time in milliseconds since 1970 (UTC) and y a
    // value. Returns the number by which removeLine() knows it.
    virtual int addLine(const ChartLine& line, const QList<QPointF>& points) = 0;
    virtual void removeLine(int line) = 0;
    virtual void setTimeRange(const QDateTime& from, const QDateTime& to) = 0;
};

// The root object of the chart plug-in.
class ChartFactory {
public:
    virtual ~ChartFactory() = default;

    // A chart with no lines yet, its view a child of `parent`.
    virtual TimeChart* makeTimeChart(const TimeChartLook& look, QWidget* parent) = 0;
};

#define ChartFactory_iid "org.quentara.ChartFactory/1"
Q_DECLARE_INTERFACE(ChartFactory, ChartFactory_iid)
