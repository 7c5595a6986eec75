/*
 * Turns two progress series into rows of read-only text cells. The constructor fixes the columns
 * and how rows are selected; each call of showSeries then rebuilds all the rows from the series it
 * is given, so nothing carries over from the call before.
 */
#include "ProgressTable.h"

#include "results/ProgressSeries.h"

#include <QHeaderView>
#include <QLocale>

namespace {

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ProgressTable::ProgressTable(QWidget* parent)
    : QTableWidget(parent) {
    setColumnCount(4);
    setHorizontalHeaderLabels({tr("Player"), tr("Date"), tr("Result in percent"), tr("Moving average")});
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control instead of from cell to cell.
    setTabKeyNavigation(false);
}

void ProgressTable::showSeries(const ProgressSeries& series, const ProgressSeries& comparison,
                               const std::function<QString(const QDateTime&)>& dateText) {
    // Removing the rows also deletes their items, which the table owns.
    setRowCount(0);
    const QLocale locale;
    for (const ProgressSeries* shown : {&series, &comparison}) {
        // Told apart by address, not by content, so the two arguments must be different objects;
        // one object passed twice would leave the averages empty in both passes. A comparison
        // without points adds no rows.
        const bool compared = shown == &comparison;
        for (const ProgressPoint& point : shown->points()) {
            const int row = rowCount();
            insertRow(row);
            setItem(row, 0, cell(shown->player()));
            setItem(row, 1,
                    cell(dateText(point.recorded) + QLatin1Char(' ') +
                         locale.toString(point.recorded.time(), QLocale::ShortFormat)));
            setItem(row, 2, cell(QString::number(point.score)));
            // The compared player's moving average is not drawn, so it is not listed either.
            setItem(row, 3, cell(compared ? QString() : locale.toString(point.average, 'f', 1)));
        }
    }
    resizeColumnsToContents();
}
