// How long the first task of a review of weak facts takes to appear against the ordinary mixed
// drill's, whose window the review uses: the whole program, from choosing the menu item to the
// frame that shows the first task, posed by the window's New button as soon as the window's first
// frame is painted. Both ask the player's name (Options > Enter name is switched on). The review reads
// the player's task record (5,000,000 stored tasks of 1,000 players, made by bench_facts --keep); the
// mixed drill reads nothing. Two measures:
// - a name the prompt does not suggest, answered at once: from choosing the item to the first task,
//   all of the review's reading counted (nothing is read ahead);
// - the suggested player confirmed after a person's pause (PauseMs after the prompt shows): from the
//   confirmation to the first task, which is what the person waits for.
// The two drills take turns; a sample opens the window a few times in one loop, each time for
// another player (each window closed before the next), and is the mean of those, the same players
// on both sides. Prints medians, 90th percentiles, their ratios and the load average.
//
//   bench_review_open --program-folder <folder holding ScoreQen> [--samples N]
//
// Run it with QT_QPA_PLATFORM=offscreen (run_review_bench.sh does).

#include "BenchSupport.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "shell/ProgramFolders.h"
#include "shell/ui/DesktopPlatform.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using BenchSupport::median;
using BenchSupport::percentile90;

namespace {

[[noreturn]] void failed(const char* text) {
    std::fprintf(stderr, "review opening benchmark failed: %s\n", text);
    std::exit(1);
}

// A person's pause before confirming the name the prompt suggests.
constexpr int PauseMs = 400;

// Answers every dialog the program opens: the name prompt with the sample's player, anything else
// (the one-time notice at the first start) with its default; after `pauseMs` of the dialog showing.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer() {
        m_clock.start();
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                m_seen = nullptr;
                return;
            }
            if (dialog != m_seen) {
                m_seen = dialog;
                m_shownAt = m_clock.nsecsElapsed();
            }
            if (m_clock.nsecsElapsed() - m_shownAt < qint64(pauseMs) * 1000000)
                return;
            if (auto* edit = dialog->findChild<QLineEdit*>())
                edit->setText(name);
            m_seen = nullptr;
            answeredAt = m_clock.nsecsElapsed();
            dialog->accept();
        });
        m_timer.start();
    }
    // On the answerer's clock.
    qint64 now() const { return m_clock.nsecsElapsed(); }

    QString name;
    int pauseMs = 0;
    qint64 answeredAt = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QDialog* m_seen = nullptr;
    qint64 m_shownAt = 0;
};

// Reports the first paint of a drill window that opens inside the main window's MDI area.
class DrillFramePainted : public QObject {
public:
    explicit DrillFramePainted(QMdiArea& area)
        : m_area(area) {
        qApp->installEventFilter(this);
    }
    bool painted() const { return m_painted; }
    void reset() { m_painted = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_painted || !watched->isWidgetType())
            return false;
        for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            auto* sub = qobject_cast<QMdiSubWindow*>(widget);
            if (sub && m_area.subWindowList().contains(sub)) {
                // Painting and the flush to the screen finish before queued calls run.
                QMetaObject::invokeMethod(
                    this, [this] { m_painted = true; }, Qt::QueuedConnection);
                break;
            }
        }
        return false;
    }

private:
    QMdiArea& m_area;
    bool m_painted = false;
};

template <class Condition> void waitFor(Condition condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 30000)
            failed("the program did not get there within 30 s");
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const QString folder = option("--program-folder", QString());
    if (folder.isEmpty())
        failed("usage: bench_review_open --program-folder <folder holding ScoreQen> [--samples N]");
    const int samples = option("--samples", QStringLiteral("15")).toInt();

    DialogAnswerer answerer;
    DesktopPlatform platform;
    StartUp startUp(platform.services(ProgramFolders::locate(folder + QLatin1Char('/'), QString(), QString())));
    startUp.start();
    MainWindow& form = *startUp.mainForm();
    auto* area = form.findChild<QMdiArea*>();
    auto* mixed = form.findChild<QAction*>(QStringLiteral("Mixed1"));
    auto* review = form.findChild<QAction*>(QStringLiteral("WeakFacts1"));
    if (!area || !mixed || !review)
        failed("the main window has no MDI area or no Mixed1 / WeakFacts1 item");
    DrillFramePainted frame(*area);
    waitFor([] { return !QApplication::activeModalWidget(); });
    // Both ask the player's name, as drills of named players do.
    if (auto* enterName = form.findChild<QAction*>(QStringLiteral("Entername1")); enterName && !enterName->isChecked())
        enterName->trigger();

    // Milliseconds to the frame that shows the first task of the window the item opens, from choosing
    // the item, or with a pause from the confirmation of the name; the window is closed again afterwards.
    const auto open = [&](QAction* item, int player, int pauseMs = 0) {
        answerer.name = QStringLiteral("Player %1").arg(player);
        answerer.pauseMs = pauseMs;
        frame.reset();
        const qint64 chosenAt = answerer.now();
        item->trigger();
        waitFor([&] { return frame.painted(); });
        auto* next = area->subWindowList().value(0)
                         ? area->subWindowList().value(0)->findChild<QPushButton*>(QStringLiteral("newButton"))
                         : nullptr;
        if (!next)
            failed("the drill window has no New button");
        frame.reset();
        next->click();
        waitFor([&] { return frame.painted(); });
        const double ms = static_cast<double>(answerer.now() - (pauseMs > 0 ? answerer.answeredAt : chosenAt)) / 1e6;
        area->closeAllSubWindows();
        waitFor([&] { return area->subWindowList().isEmpty(); });
        return ms;
    };
    open(mixed, 0);
    open(review, 0);
    constexpr int Repeats = 3;
    const auto openRepeatedly = [&](QAction* item, int firstPlayer) {
        double total = 0;
        for (int repeat = 0; repeat < Repeats; ++repeat)
            total += open(item, (firstPlayer + repeat * 331) % 1000);
        return total / Repeats;
    };
    // A mixed drill of the player played to its end, every task answered right: its result is
    // recorded, and the name prompt then suggests the player.
    const auto playThrough = [&](int player) {
        answerer.name = QStringLiteral("Player %1").arg(player);
        answerer.pauseMs = 0;
        mixed->trigger();
        waitFor([&] { return area->subWindowList().value(0) != nullptr; });
        auto* drill = qobject_cast<WholeNumberDrillWindow*>(area->subWindowList().value(0)->widget());
        if (!drill)
            failed("the mixed drill opened no drill window");
        auto* next = drill->findChild<QPushButton*>(QStringLiteral("newButton"));
        auto* answer = drill->findChild<QLineEdit*>(QStringLiteral("Edit3"));
        auto* ok = drill->findChild<QPushButton*>(QStringLiteral("OKButton"));
        if (!next || !answer || !ok)
            failed("the drill window has no New button, answer field or OK button");
        while (!drill->session().finished()) {
            if (next->isEnabled())
                next->click();
            answer->setText(drill->session().expectedAnswer());
            ok->click();
            QApplication::processEvents();
        }
        area->closeAllSubWindows();
        waitFor([&] { return area->subWindowList().isEmpty() && !QApplication::activeModalWidget(); });
    };
    const auto confirmRepeatedly = [&](QAction* item, int firstPlayer) {
        double total = 0;
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            const int player = (firstPlayer + repeat * 331) % 1000;
            playThrough(player);
            total += open(item, player, PauseMs);
        }
        return total / Repeats;
    };
    QList<double> reviews;
    QList<double> drills;
    for (int sample = 0; sample < samples; ++sample) {
        const int player = (sample * 97 + 1) % 1000;
        if (sample % 2 == 0) {
            reviews.append(openRepeatedly(review, player));
            drills.append(openRepeatedly(mixed, player));
        } else {
            drills.append(openRepeatedly(mixed, player));
            reviews.append(openRepeatedly(review, player));
        }
    }
    QList<double> confirmedReviews;
    QList<double> confirmedDrills;
    for (int sample = 0; sample < samples; ++sample) {
        const int player = (sample * 89 + 7) % 1000;
        if (sample % 2 == 0) {
            confirmedReviews.append(confirmRepeatedly(review, player));
            confirmedDrills.append(confirmRepeatedly(mixed, player));
        } else {
            confirmedDrills.append(confirmRepeatedly(mixed, player));
            confirmedReviews.append(confirmRepeatedly(review, player));
        }
    }
    const double rm = median(reviews);
    const double dm = median(drills);
    const double r9 = percentile90(reviews);
    const double d9 = percentile90(drills);
    std::printf("\n%d samples of %d windows each, review and mixed drill in turn, each window for another player\n",
                samples, Repeats);
    std::printf("%-40s %10s %10s\n", "menu item to the first task shown", "ms", "p90");
    std::printf("%-40s %10.2f %10.2f\n", "Weak facts (the player's review)", rm, r9);
    std::printf("%-40s %10.2f %10.2f\n", "Mixed (the ordinary drill)", dm, d9);
    std::printf("%-40s %10.2f %10.2f\n", "ratio", rm / dm, r9 / d9);
    std::printf("RESULT|review drill's first task|ms|%.3f|%.3f|%.2f|%.2f|as fast as the drill\n", rm, dm, rm / dm,
                r9 / d9);
    const double cm = median(confirmedReviews);
    const double cdm = median(confirmedDrills);
    const double c9 = percentile90(confirmedReviews);
    const double cd9 = percentile90(confirmedDrills);
    std::printf("\nthe suggested player confirmed after %d ms\n", PauseMs);
    std::printf("%-40s %10s %10s\n", "name confirmed to the first task shown", "ms", "p90");
    std::printf("%-40s %10.2f %10.2f\n", "Weak facts (the player's review)", cm, c9);
    std::printf("%-40s %10.2f %10.2f\n", "Mixed (the ordinary drill)", cdm, cd9);
    std::printf("%-40s %10.2f %10.2f\n", "ratio", cm / cdm, c9 / cd9);
    std::printf("RESULT|review's first task, name confirmed after a pause|ms|%.3f|%.3f|%.2f|%.2f|as fast as the "
                "drill\n",
                cm, cdm, cm / cdm, c9 / cd9);
    BenchSupport::printLoadAverage("review opening");
    std::fflush(stdout);
    return 0;
}
