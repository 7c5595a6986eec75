// Opening the progress window on a pair with 10,000 results, in a database of 200,000 results of
// 2,000 pairs: from the click (reading the pair's most recent results through the storage layer)
// to the window's first complete picture. The reference is Qt Charts alone drawing the same chart
// from points already in memory; the ratio shows what the program adds to the chart itself. The
// program draws through its chart plug-in, loaded by the warm-up as by the first chart a user opens.
// Each sample opens a fresh window; program and reference take turns.
//
//   bench_progress [--folder <parent folder>] [--samples N] [--keep]
//
// Prints a table and one RESULT line for tools/bench/run_all.sh.

#include "BenchSupport.h"
#include "language/AccessibleNames.h"
#include "language/EnglishTexts.h"
#include "language/TextSet.h"
#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/PluginLibrary.h"
#include "platform/SoundSystem.h"
#include "platform/UserDialogs.h"
#include "results/ProgressSeriesBuilder.h"
#include "results/store/ResultsDatabase.h"
#include "results/ui/ProgressChartWindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdio>

using BenchSupport::median;
using BenchSupport::percentile90;
using BenchSupport::SilentSound;

namespace {

constexpr int PairResults = 10000;
constexpr int Pairs = 2000;
constexpr int OtherResults = 190000;
constexpr int Width = 760;
constexpr int Repeats = 5;
constexpr int Height = 520;

class SilentDialogs : public UserDialogs {
public:
    void showMessage(MessageKind, const QString& text, int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool askYesCancel(const QString&) override { return false; }
    bool askYesNo(const QString&, bool) override { return false; }
    QString askText(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    void showSteps(const QString&, int, int) override {}
    void endSteps() override {}
};

// Pair 1 is "Anna" with "Add-12 No10" and PairResults results, one a day or so; the other pairs
// share OtherResults results, ten of them under the same key to compare with.
void fill(DatabaseConnection& connection) {
    connection.begin();
    connection.execute(
        QStringLiteral("WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < :pairs) "
                       "INSERT INTO Namen (NameNr, Name, Datei) SELECT i, CASE WHEN i = 1 THEN 'Anna' ELSE "
                       "'Player ' || i END, CASE WHEN i <= 11 THEN 'Add-12 No10' ELSE 'Add-' || (i % 50 + 1) || "
                       "' No10' END FROM p"),
        {{QStringLiteral(":pairs"), Pairs}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT i, 1, "
                       "datetime('2000-01-01 08:00:00', '+' || (i * 61) || ' minutes'), (i * 37) % 101 FROM r"),
        {{QStringLiteral(":results"), PairResults}});
    connection.execute(
        QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < :results) "
                       "INSERT INTO Dat (DatNr, NameNr, Datum, Score) SELECT :first + i, i % (:pairs - 1) + 2, "
                       "datetime('2020-01-01 08:00:00', '+' || (i * 29) || ' minutes'), i % 101 FROM r"),
        {{QStringLiteral(":results"), OtherResults},
         {QStringLiteral(":first"), PairResults},
         {QStringLiteral(":pairs"), Pairs}});
    connection.commit();
}

double elapsedMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The program: the click's work and the window's first full picture.
double openWindow(ResultsDatabase& database, Messages& messages, const TextSlots& texts, double* loading) {
    QElapsedTimer timer;
    timer.start();
    ProgressChartWindow* form = ProgressChartWindow::open(
        nullptr, [&database]() -> DatabaseConnection& { return database.connection(); }, QStringLiteral("Anna"),
        QStringLiteral("Add-12 No10"), {QStringLiteral("Player 2"), QStringLiteral("Player 3")}, messages, texts);
    if (!form)
        return -1;
    // Without its chart the window would be timed drawing a table.
    if (!form->chart()) {
        std::fprintf(stderr, "the chart plug-in could not be loaded from %s\n", qPrintable(PluginLibrary::folder()));
        delete form;
        return -1;
    }
    *loading = elapsedMs(timer);
    form->resize(Width, Height);
    // The chart lays itself out in the event loop; the picture is the one the user sees after that.
    QCoreApplication::processEvents();
    const QPixmap picture = form->grab();
    const double total = elapsedMs(timer);
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->close();
    delete form;
    return picture.isNull() ? -1 : total;
}

// The reference: Qt Charts alone drawing the same chart (the line with dots and the dashed line of
// as many points as the window shows, antialiased, in a window of the same size) from points
// already in memory.
double referenceWindow(const QList<QPointF>& points) {
    QElapsedTimer timer;
    timer.start();
    auto* chart = new QChart();
    auto* line = new QLineSeries();
    line->setPointsVisible(true);
    line->setPen(QPen(Qt::blue, 2));
    line->replace(points);
    auto* dashed = new QLineSeries();
    QPen pen(Qt::black, 1, Qt::CustomDashLine);
    pen.setCosmetic(true);
    pen.setDashPattern({6, 4});
    dashed->setPen(pen);
    dashed->replace(points);
    auto* time = new QDateTimeAxis();
    auto* percent = new QValueAxis();
    percent->setRange(0, 100);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    for (QLineSeries* series : {line, dashed}) {
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(percent);
    }
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(Width, Height);
    view.show();
    QCoreApplication::processEvents();
    const QPixmap picture = view.grab();
    const double total = elapsedMs(timer);
    return picture.isNull() ? -1 : total;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PluginLibrary::setFolder(QStringLiteral(QUENTARA_PLUGIN_FOLDER));
    const QStringList args = app.arguments();
    const auto option = [&args](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int samples = std::max(1, option("--samples", QStringLiteral("7")).toInt());
    QTemporaryDir root(option("--folder", QDir::tempPath()) + QStringLiteral("/quentara-bench-XXXXXX"));
    root.setAutoRemove(!args.contains(QStringLiteral("--keep")));
    const QString folder = root.path() + QStringLiteral("/ScoreQen");
    QDir().mkpath(folder + QStringLiteral("/NetDir"));

    SilentSound sound;
    SilentDialogs dialogs;
    Messages messages(sound, dialogs);
    TextSlots texts;
    applySlots(englishTexts(), texts);
    texts.setAccessibleNames(accessibleNames(false));

    ResultsDatabase database;
    try {
        database.openResultsDatabase(folder);
        QElapsedTimer timer;
        timer.start();
        fill(database.connection());
        std::printf("Filled %s with %d results of %d pairs, %d of them Anna's, in %.1f s\n", qPrintable(folder),
                    PairResults + OtherResults, Pairs, PairResults, elapsedMs(timer) / 1000.0);
    } catch (const EngineError& error) {
        std::fprintf(stderr, "engine error: %s\n", qPrintable(error.describe()));
        return 1;
    }

    QList<QPointF> points;
    for (int i = PairResults - ProgressSeriesBuilder::MaxPoints; i < PairResults; ++i)
        points.append(QPointF(946713600000.0 + i * 3660000.0, (i * 37) % 101));

    // One warm-up of each, so that fonts, the style and the database pages are loaded once.
    double loading = 0;
    openWindow(database, messages, texts, &loading);
    referenceWindow(points);
    QList<double> program;
    QList<double> loads;
    QList<double> reference;
    for (int sample = 0; sample < samples; ++sample) {
        double opened = 0;
        double loadingSum = 0;
        double drawn = 0;
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            const double one = openWindow(database, messages, texts, &loading);
            if (one < 0) {
                std::fprintf(stderr, "the window could not be opened\n");
                return 1;
            }
            opened += one;
            loadingSum += loading;
        }
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            const double one = referenceWindow(points);
            if (one < 0) {
                std::fprintf(stderr, "the reference could not draw\n");
                return 1;
            }
            drawn += one;
        }
        program.append(opened / Repeats);
        loads.append(loadingSum / Repeats);
        reference.append(drawn / Repeats);
    }

    std::printf("\n%d samples of %d windows each, program and reference in turn, window %d x %d (%s)\n", samples,
                Repeats, Width, Height, qPrintable(QGuiApplication::platformName()));
    std::printf("%-48s %10s %10s %10s\n", "operation", "ms", "p90", "target");
    std::printf("%-48s %10.1f %10.1f %10s\n", "progress window, 10,000 results: open and draw", median(program),
                percentile90(program), "< 300");
    std::printf("%-48s %10.1f %10.1f %10s\n", "  of which the click (reading and building)", median(loads),
                percentile90(loads), "");
    std::printf("%-48s %10.1f %10.1f %10s\n", "reference: Qt Charts alone, the same chart", median(reference),
                percentile90(reference), "");
    std::printf("RESULT|progress window, 10,000 results|ms|%.3f|%.3f|%.2f|%.2f|%s\n", median(program),
                median(reference), median(program) / median(reference), percentile90(program) / percentile90(reference),
                "< 300 ms");
    BenchSupport::printLoadAverage("progress window");
    return 0;
}
