#pragma once

#include <QTableWidget>
#include <functional>

class ProgressSeries;

// The values of a progress chart as a table that a screen reader can walk: one row per result
// with its date and time, the result in percent and the moving average; a compared player's
// results follow in rows of their own, named in the first column.
class ProgressTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ProgressTable(QWidget* parent = nullptr);

    // `dateText` writes a date as the chart's axis does.
    void showSeries(const ProgressSeries& series, const ProgressSeries& comparison,
                    const std::function<QString(const QDateTime&)>& dateText);
};
