/*
 * Builds a chart view with a time axis below and a value axis at the left, then adds and removes
 * lines by number. The constructor makes both axes, and each line added later is attached to them,
 * so all lines share one scale. A line's number is the caller's only handle on it; numbers count
 * up from 1 and are not used again, so an old number can't reach a newer line.
 */
#include "QtTimeChart.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

QtTimeChart::QtTimeChart(const TimeChartLook& look, QWidget* parent)
    : QChartView(new QChart(), parent) {
    QChart* shown = chart();
    shown->setLocale(look.locale);
    shown->setLocalizeNumbers(true);
    shown->setTitle(look.title);
    QFont titleFont = shown->titleFont();
    titleFont.setBold(true);
    shown->setTitleFont(titleFont);
    shown->legend()->setAlignment(Qt::AlignBottom);
    shown->setBackgroundRoundness(0);

    m_timeAxis = new QDateTimeAxis(shown);
    m_timeAxis->setFormat(look.dateFormat);
    m_timeAxis->setTickCount(look.timeTicks);
    m_timeAxis->setTitleText(look.timeTitle);
    m_valueAxis = new QValueAxis(shown);
    m_valueAxis->setRange(look.valueMin, look.valueMax);
    m_valueAxis->setTickCount(look.valueTicks);
    m_valueAxis->setMinorTickCount(look.valueMinorTicks);
    m_valueAxis->setLabelFormat(look.valueFormat);
    m_valueAxis->setTitleText(look.valueTitle);
    shown->addAxis(m_timeAxis, Qt::AlignBottom);
    shown->addAxis(m_valueAxis, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing);
}

int QtTimeChart::addLine(const ChartLine& line, const QList<QPointF>& points) {
    auto* series = new QLineSeries();
    series->setName(line.name);
    series->setPen(line.pen);
    series->setPointsVisible(line.dots);
    // replace() hands over all points at once: appending them one by one redraws for each.
    series->replace(points);
    // The series must be in the chart before attachAxis() can work. The chart owns it from here
    // on.
    chart()->addSeries(series);
    series->attachAxis(m_timeAxis);
    series->attachAxis(m_valueAxis);
    m_lines.insert(m_nextLine, series);
    return m_nextLine++;
}

void QtTimeChart::removeLine(int line) {
    // take() gives null for an unknown or already removed number, and the call then does nothing.
    QLineSeries* series = m_lines.take(line);
    if (!series)
        return;
    // removeSeries() hands ownership back, so the series has to be deleted here.
    chart()->removeSeries(series);
    delete series;
}

void QtTimeChart::setTimeRange(const QDateTime& from, const QDateTime& to) {
    m_timeAxis->setRange(from, to);
}
