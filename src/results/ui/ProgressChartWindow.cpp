/*
 * Shows one player's results in one exercise as a chart over time, with a moving average, a
 * caption and, if wanted, a second player's line. open() loads the first series and creates the
 * window; picking a name in the combo box loads another series with the same loader and passes it
 * to showComparison(). Chart and table are both filled from m_series and m_comparison. Where the
 * chart module can't be loaded, m_chart stays null, m_chartView is a label with the reason, and
 * the table takes over. Picture and printout are made from m_chartArea.
 */
#include "ProgressChartWindow.h"

#include "platform/ui/PngFile.h"
#include "platform/ui/WidgetOnPage.h"

#include "ProgressTable.h"

#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/PluginLibrary.h"
#include "platform/ui/ChartFactory.h"
#include "platform/ui/DialogInFront.h"
#include "platform/ui/ProgramPictures.h"
#include "platform/ui/StandardIcon.h"
#include "results/EngineErrorGuard.h"
#include "results/ProgressSeriesBuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int DefaultWidth = 760;
constexpr int DefaultHeight = 520;
constexpr int HelpTopic = 17;
// The drawing colours of the program's pictures: blue for the player, dark slate for the average,
// green for the player compared with.
const QColor PlayerColour(0x3b, 0x82, 0xc4);
const QColor AverageColour(0x28, 0x34, 0x4a);
const QColor OtherColour(0x2f, 0x9e, 0x5e);
constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;

QToolButton* toolButton(QWidget* parent, const char* name, const QIcon& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The x value is the time in milliseconds since the epoch, the same measure fitTimeAxis() uses for
// the axis, and y is the score.
QList<QPointF> scorePoints(const ProgressSeries& series) {
    QList<QPointF> points;
    points.reserve(series.points().size());
    for (const ProgressPoint& point : series.points())
        points.append(QPointF(static_cast<qreal>(point.recorded.toMSecsSinceEpoch()), point.score));
    return points;
}

QList<QPointF> averagePoints(const ProgressSeries& series) {
    QList<QPointF> points;
    points.reserve(series.points().size());
    for (const ProgressPoint& point : series.points())
        points.append(QPointF(static_cast<qreal>(point.recorded.toMSecsSinceEpoch()), point.average));
    return points;
}

// A dashed line one pixel wide, drawn by the painter's fast path for thin lines: a wider dashed
// pen is cut into its dashes as outlines first, which took seconds for a thousand points.
QPen averagePen() {
    QPen pen(AverageColour, 1, Qt::CustomDashLine);
    // Cosmetic keeps the width at one pixel under any scaling of the painter; with that width the
    // pattern below is 6 pixels of line and 4 of gap.
    pen.setCosmetic(true);
    pen.setDashPattern({6, 4});
    return pen;
}

// A solid line two pixels wide with a dot at each result.
ChartLine resultsLine(const QString& name, const QColor& colour) {
    return {name, QPen(colour, 2, Qt::SolidLine), true};
}

// A file name made of the player's name and the key: characters that no file name may hold become "_".
QString defaultFileName(const ProgressSeries& series) {
    QString name = series.player() + QLatin1Char(' ') + series.exerciseKey();
    // The key is treated along with the name: player "A/B" and key "x:1" give "A_B x_1".
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return name;
}

} // namespace

// Expects a loaded series and a loader for comparisons; open() provides both. The steps depend on
// each other: the chart area exists before buildChart() puts the view in it, the combo box is
// filled before its signal is connected, and the table button is connected before it is ticked at
// the end.
ProgressChartWindow::ProgressChartWindow(ProgressSeries series, const QStringList& others, SeriesLoader loader,
                                         Messages& messages, const TextSlots& texts, QWidget* parent)
    : QDialog(parent)
    , m_series(std::move(series))
    , m_loader(std::move(loader))
    , m_messages(messages)
    , m_texts(texts) {
    setObjectName(QStringLiteral("ProgressForm"));
    setProperty("helpTopic", HelpTopic);
    // The window deletes itself on closing, so it must be made with new, and a pointer to it is
    // good only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(true);
    setWindowTitle(m_texts.txtProgress() + QStringLiteral(": ") + m_series.player() + QStringLiteral(" - ") +
                   m_series.exerciseKey());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout();
    m_saveButton =
        toolButton(this, "SaveButton",
                   ProgramPictures::icon(QStringLiteral("icon-20"), StandardIcon::lazy(QStyle::SP_DialogSaveButton)));
    m_printButton = toolButton(
        this, "PrintButton",
        ProgramPictures::icon(QStringLiteral("print"), StandardIcon::lazy(QStyle::SP_FileDialogDetailedView)));
    m_compareLabel = new QLabel(m_texts.txtCompareWith(), this);
    m_compareLabel->setObjectName(QStringLiteral("Label2"));
    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("ComboBox1"));
    // Entry 0 must stay the one for no comparison: seriesChosen() takes each higher index for a
    // player's name.
    m_comboBox->addItem(m_texts.txtNoComparison());
    m_comboBox->addItems(others);
    m_comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_comboBox->setEnabled(!others.isEmpty());
    m_compareLabel->setBuddy(m_comboBox);
    m_closeButton =
        toolButton(this, "CloseButton",
                   ProgramPictures::icon(QStringLiteral("close"), StandardIcon::lazy(QStyle::SP_DialogCloseButton)));
    bar->addWidget(m_saveButton);
    bar->addWidget(m_printButton);
    bar->addSpacing(12);
    bar->addWidget(m_compareLabel);
    bar->addWidget(m_comboBox);
    bar->addStretch();
    // The chart's values as a table, for a screen reader or anyone who wants the figures.
    m_tableButton = new QToolButton(this);
    m_tableButton->setObjectName(QStringLiteral("TableButton"));
    m_tableButton->setText(tr("Show as &table"));
    m_tableButton->setCheckable(true);
    m_tableButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(m_tableButton);
    bar->addWidget(m_closeButton);
    layout->addLayout(bar);

    // The chart and its caption, which the picture and the printout show together.
    m_chartArea = new QWidget(this);
    m_chartArea->setObjectName(QStringLiteral("ChartArea"));
    m_chartArea->setAutoFillBackground(true);
    m_chartArea->setBackgroundRole(QPalette::Base);
    auto* areaLayout = new QVBoxLayout(m_chartArea);
    areaLayout->setContentsMargins(0, 0, 0, 6);
    // Sets m_chartView in either case, to the chart or to a label, so the lines below can use it
    // untested.
    buildChart();
    m_chartView->setFocusPolicy(Qt::StrongFocus);
    m_caption = new QLabel(captionText(), m_chartArea);
    m_caption->setObjectName(QStringLiteral("Label1"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    m_caption->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    areaLayout->addWidget(m_chartView, 1);
    areaLayout->addWidget(m_caption);
    layout->addWidget(m_chartArea, 1);
    m_table = new ProgressTable(this);
    m_table->setObjectName(QStringLiteral("ValuesTable"));
    m_table->hide();
    layout->addWidget(m_table, 1);

    m_saveButton->setToolTip(m_texts.txtSaveChart());
    m_printButton->setToolTip(m_texts.txtPrintChart());
    m_closeButton->setToolTip(m_texts.txtCloseChart());
    m_comboBox->setToolTip(m_texts.txtCompareWith());
    // What assistive technology calls each control, in the interface language.
    for (QWidget* widget : std::initializer_list<QWidget*>{this, m_saveButton, m_printButton, m_comboBox, m_closeButton,
                                                           m_chartView, m_caption, m_tableButton, m_table}) {
        // The window itself is looked up with an empty control name. A control without an entry
        // keeps the name it had, as an empty answer is not set.
        const QString control = widget == this ? QString() : widget->objectName();
        const QString name = m_texts.accessibleName(u"ProgressForm", control);
        if (!name.isEmpty())
            widget->setAccessibleName(name);
    }

    connect(m_saveButton, &QToolButton::clicked, this, &ProgressChartWindow::saveChart);
    connect(m_printButton, &QToolButton::clicked, this, &ProgressChartWindow::printTable);
    connect(m_closeButton, &QToolButton::clicked, this, &ProgressChartWindow::close);
    connect(m_comboBox, &QComboBox::currentIndexChanged, this, &ProgressChartWindow::seriesChosen);
    connect(m_tableButton, &QToolButton::toggled, this, &ProgressChartWindow::showAsTable);
    setTabOrder(m_saveButton, m_printButton);
    setTabOrder(m_printButton, m_comboBox);
    setTabOrder(m_comboBox, m_tableButton);
    setTabOrder(m_tableButton, m_closeButton);
    setTabOrder(m_closeButton, m_chartView);
    setTabOrder(m_chartView, m_table);
    resize(DefaultWidth, DefaultHeight);
    if (!m_chart) {
        // Nothing to save or print but the reason; the figures are in the table.
        m_saveButton->setEnabled(false);
        m_printButton->setEnabled(false);
        // Ticking the button runs showAsTable() through the connection above, which fills and
        // shows the table.
        m_tableButton->setChecked(true);
    }
}

ProgressChartWindow::~ProgressChartWindow() = default;

// Gives null when the first series can't be loaded; an empty series still opens the window. show()
// returns at once, so the caller gets the pointer while the window is open and blocks the
// program's other windows.
ProgressChartWindow* ProgressChartWindow::open(QWidget* opener, std::function<DatabaseConnection&()> connection,
                                               const QString& player, const QString& exerciseKey,
                                               const QStringList& others, Messages& messages, const TextSlots& texts) {
    // Holds the function rather than a connection, so each load asks for the connection anew; the
    // key is copied because the loader outlives this call.
    SeriesLoader loader = [connection = std::move(connection), exerciseKey](const QString& who) {
        return ProgressSeriesBuilder::load(connection(), who, exerciseKey);
    };
    ProgressSeries series;
    if (!runGuarded(messages, [&] { series = loader(player); }))
        return nullptr;
    QStringList offered = others;
    offered.removeDuplicates();
    offered.removeAll(player);
    auto* form = new ProgressChartWindow(std::move(series), offered, std::move(loader), messages, texts, opener);
    DialogInFront::prepare(*form);
    form->show();
    return form;
}

// Leaves m_chart null when the module can't be loaded; fitTimeAxis() and showComparison() test for
// that. The value axis is fixed at 0 to 100 with six ticks, one every 20, while the time axis is
// fitted to the results.
void ProgressChartWindow::buildChart() {
    QString error;
    auto* charts = PluginLibrary::load<ChartFactory>(QStringLiteral("chart"), &error);
    if (!charts) {
        auto* missing = new QLabel(tr("The chart can't be shown: the program's chart module could not be loaded. "
                                      "The results are shown as a table below.") +
                                       QStringLiteral("\n\n") + error,
                                   m_chartArea);
        missing->setObjectName(QStringLiteral("ChartMissing"));
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        missing->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        m_chartView = missing;
        return;
    }
    TimeChartLook look;
    // The month names and numbers of the axes follow the interface language.
    look.locale = QLocale(m_texts.txtChartLocale());
    look.title = m_series.player() + QStringLiteral(" - ") + m_series.exerciseKey();
    look.dateFormat = m_texts.txtChartDateFormat();
    look.timeTicks = 5;
    look.timeTitle = m_texts.txtDateColumn();
    look.valueMin = 0;
    look.valueMax = 100;
    look.valueTicks = 6;
    look.valueMinorTicks = 1;
    look.valueFormat = QStringLiteral("%.0f");
    look.valueTitle = m_texts.txtPercentCorrect();
    m_chart = charts->makeTimeChart(look, m_chartArea);
    m_chartView = m_chart->view();
    m_chartView->setObjectName(QStringLiteral("ChartView1"));
    m_chart->addLine(resultsLine(m_series.player(), PlayerColour), scorePoints(m_series));
    m_chart->addLine({m_texts.txtMovingAverage(), averagePen(), false}, averagePoints(m_series));
    fitTimeAxis();
}

// Spans both series. Only the first and last point of each are read, so the points must be in
// order of time. An empty series is passed over, as first() and last() need an entry.
void ProgressChartWindow::fitTimeAxis() {
    if (!m_chart)
        return;
    qint64 first = 0;
    qint64 last = 0;
    // Tells the first series found from a later one; without it the starting 0 would count as a
    // time and pull the range back to the epoch.
    bool any = false;
    for (const ProgressSeries* series : {&m_series, &m_comparison}) {
        if (series->isEmpty())
            continue;
        const qint64 from = series->points().first().recorded.toMSecsSinceEpoch();
        const qint64 to = series->points().last().recorded.toMSecsSinceEpoch();
        first = any ? std::min(first, from) : from;
        last = any ? std::max(last, to) : to;
        any = true;
    }
    // With no result at all the axis is centred on now and, by the margin below, reaches a day to
    // either side.
    if (!any)
        first = last = QDateTime::currentMSecsSinceEpoch();
    // A margin on both sides keeps the first and the last dot off the axes; a single day gets a
    // day on either side.
    const qint64 margin = std::max<qint64>((last - first) / 30, last == first ? DayMs : 0);
    m_chart->setTimeRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                          QDateTime::fromMSecsSinceEpoch(last + margin));
}

QString ProgressChartWindow::dateText(const QDateTime& when) const {
    return QLocale(m_texts.txtChartLocale()).toString(when.date(), m_texts.txtChartDateFormat());
}

// The empty series must be dealt with first: the indexes of the best and the latest result point
// into the list of points, where at() needs an entry.
QString ProgressChartWindow::captionText() const {
    if (m_series.isEmpty())
        return m_texts.txtNoResultsStored();
    const auto named = [this](const QString& label, const ProgressPoint& point) {
        return label + QStringLiteral(": ") + QString::number(point.score) + QStringLiteral(" % (") +
               dateText(point.recorded) + QLatin1Char(')');
    };
    QString text = named(m_texts.txtBestResult(), m_series.points().at(m_series.bestIndex())) +
                   QStringLiteral("      ") +
                   named(m_texts.txtLatestResult(), m_series.points().at(m_series.latestIndex()));
    // Only the most recent results are drawn; best and latest are among them.
    if (m_series.storedCount() > m_series.points().size())
        text += QStringLiteral("      ") + m_texts.txtResultsShown() + QStringLiteral(": ") +
                QString::number(m_series.points().size()) + QStringLiteral(" / ") +
                QString::number(m_series.storedCount());
    return text;
}

// Index 0 skips the loading and leaves `other` empty, and so does a failed load; an empty series
// then clears the comparison. After a failure the combo box goes back to entry 0 to agree with the
// chart, with its signal blocked so that this method is not called a second time.
void ProgressChartWindow::seriesChosen(int index) {
    ProgressSeries other;
    if (index > 0 && !runGuarded(m_messages, [&] { other = m_loader(m_comboBox->itemText(index)); })) {
        const QSignalBlocker block(m_comboBox);
        m_comboBox->setCurrentIndex(0);
    }
    showComparison(other);
}

// An m_otherLine of 0 stands for no comparison line. The old line is removed before a new one is
// added, so at most one is on the chart. The test is on the player's name, not on the points: a
// named player without results still gets a line.
void ProgressChartWindow::showComparison(const ProgressSeries& other) {
    m_comparison = other;
    if (m_chart) {
        if (m_otherLine != 0)
            m_chart->removeLine(m_otherLine);
        m_otherLine =
            m_comparison.player().isEmpty()
                ? 0
                : m_chart->addLine(resultsLine(m_comparison.player(), OtherColour), scorePoints(m_comparison));
        // Also needed when the comparison was removed, as the range may then shrink back to the
        // player's own results.
        fitTimeAxis();
    }
    if (m_table->isVisible())
        fillTable();
}

// Fills the table before showing it, since a change of the comparison passes by a hidden table.
// The chart stays visible above it.
void ProgressChartWindow::showAsTable(bool shown) {
    if (shown)
        fillTable();
    m_table->setVisible(shown);
    if (shown)
        m_table->setFocus();
}

void ProgressChartWindow::fillTable() {
    m_table->showSeries(m_series, m_comparison, [this](const QDateTime& when) { return dateText(when); });
}

// The caption is in the picture too, because the whole area is handed over and not just the chart
// view.
void ProgressChartWindow::saveChart() {
    PngFile::saveAsked(*m_chartArea, m_messages, defaultFileName(m_series));
}

bool ProgressChartWindow::savePicture(const QString& path, QString* error) const {
    return PngFile::save(m_chartArea->grab().toImage(), path, error);
}

// Prints the chart area, not the table. A null page from choose() ends the command without
// printing.
void ProgressChartWindow::printTable() {
    if (QPagedPaintDevice* page = m_printer.choose(*this, m_messages, true))
        printChart(*page);
}

void ProgressChartWindow::printChart(QPagedPaintDevice& page) {
    if (!WidgetOnPage::draw(*m_chartArea, page))
        m_messages.failure(tr("The printer could not be started."));
}
