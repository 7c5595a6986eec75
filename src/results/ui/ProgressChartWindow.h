#pragma once

#include "platform/ui/WindowPrinter.h"
#include "results/ProgressSeries.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class DatabaseConnection;
class Messages;
class ProgressTable;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QToolButton;
class TextSlots;
class TimeChart;

// The progress window: one player's percentages for one exercise key over time, as a line with
// dots and a dashed moving average, the best and the latest result named below the chart, and a
// second player of the same key to compare with, picked from a list. It can be saved as a PNG
// picture and printed. Made each time it is opened, modal, and deleted when it closes; its texts
// are read from the text slots then. The chart is drawn by the chart plug-in, loaded when the first
// chart opens; without it the window says so and shows the values as a table.
class ProgressChartWindow : public QDialog {
    Q_OBJECT

public:
    // Reads the results of one player of the shown key. Throws EngineError.
    using SeriesLoader = std::function<ProgressSeries(const QString& player)>;

    // `others`: the players offered for comparison, in the order offered; the player shown is left out.
    ProgressChartWindow(ProgressSeries series, const QStringList& others, SeriesLoader loader, Messages& messages,
                        const TextSlots& texts, QWidget* parent = nullptr);
    ~ProgressChartWindow() override;

    // Loads `player`'s results of `exerciseKey` and opens the window over `opener`; the database is
    // asked each time a series is needed, so the window never holds on to a connection that may
    // have been closed. An engine error is shown and no window opens (null then).
    static ProgressChartWindow* open(QWidget* opener, std::function<DatabaseConnection&()> connection,
                                     const QString& player, const QString& exerciseKey, const QStringList& others,
                                     Messages& messages, const TextSlots& texts);

    const ProgressSeries& series() const { return m_series; }
    const ProgressSeries& comparison() const { return m_comparison; }
    // The chart; null when the chart plug-in could not be loaded.
    TimeChart* chart() const { return m_chart; }

    // The printer the print dialog starts from, made at the first print (see ResultsTableWindow::printer).
    WindowPrinter& printer() { return m_printer; }
    bool hasPrinter() const { return m_printer.exists(); }
    // Prints the chart with its caption, scaled to the page in proportion.
    void printChart(QPagedPaintDevice& page);
    // The chart with its caption as a picture; written atomically. False and *error set on failure.
    bool savePicture(const QString& path, QString* error) const;

public slots:
    void saveChart();
    void printTable();
    void seriesChosen(int index);
    // Shows or hides the values of the chart as a table.
    void showAsTable(bool shown);

private:
    // The chart in the chart area, or the reason why there is none.
    void buildChart();
    void showComparison(const ProgressSeries& other);
    void fitTimeAxis();
    void fillTable();
    QString captionText() const;
    QString dateText(const QDateTime& when) const;

    ProgressSeries m_series;
    ProgressSeries m_comparison;
    SeriesLoader m_loader;
    Messages& m_messages;
    const TextSlots& m_texts;
    WindowPrinter m_printer{QPageLayout::Landscape};

    QToolButton* m_saveButton = nullptr;
    QToolButton* m_printButton = nullptr;
    QLabel* m_compareLabel = nullptr;
    QComboBox* m_comboBox = nullptr;
    QToolButton* m_closeButton = nullptr;
    QWidget* m_chartArea = nullptr;
    // The chart's view, or the text that says why it can't be shown.
    QWidget* m_chartView = nullptr;
    QLabel* m_caption = nullptr;
    QToolButton* m_tableButton = nullptr;
    ProgressTable* m_table = nullptr;
    TimeChart* m_chart = nullptr;
    // The line of the player compared with (TimeChart::addLine), 0 while there is none.
    int m_otherLine = 0;
};
