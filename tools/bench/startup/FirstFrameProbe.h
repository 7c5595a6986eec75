#pragma once

// Tells the benchmark runner when a window's first frame has been painted: at the window's first
// paint event it queues a report, which runs once the painted frame has been handed to the window
// system. The report is the CLOCK_MONOTONIC time in nanoseconds, one line on standard output, the
// clock the runner read just before it started this process. Then the program quits, or with
// "--stay" keeps running idle so that the runner can read its memory, or runs a next step. Needs only Qt Widgets, so
// that the reference program links nothing else.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

class FirstFrameProbe : public QObject {
public:
    // With a next step the program neither quits nor stays idle: the step decides.
    FirstFrameProbe(QWidget* window, bool stay, std::function<void()> next = {})
        : m_window(window)
        , m_stay(stay)
        , m_next(std::move(next)) {
        qApp->installEventFilter(this);
    }

    static long long monotonicNs() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any widget of the window may be the first one painted.
        if (event->type() == QEvent::Paint && !m_reported && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            m_reported = true;
            qApp->removeEventFilter(this);
            // Painting and the flush to the screen finish before queued calls run.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("first-frame %lld\n", monotonicNs());
                    std::fflush(stdout);
                    if (m_next)
                        m_next();
                    else if (!m_stay)
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_stay;
    std::function<void()> m_next;
    bool m_reported = false;
};
