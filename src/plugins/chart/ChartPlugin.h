#pragma once

#include "platform/ui/ChartFactory.h"

#include <QObject>

// The root object of the chart plug-in: makes the charts of the program's windows.
class ChartPlugin : public QObject, public ChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ChartFactory_iid)
    Q_INTERFACES(ChartFactory)

public:
    TimeChart* makeTimeChart(const TimeChartLook& look, QWidget* parent) override;
};
