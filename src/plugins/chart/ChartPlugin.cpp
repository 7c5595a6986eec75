/*
 * Makes each chart as a child widget of the given parent.
 */
#include "ChartPlugin.h"

#include "QtTimeChart.h"

TimeChart* ChartPlugin::makeTimeChart(const TimeChartLook& look, QWidget* parent) {
    return new QtTimeChart(look, parent);
}
