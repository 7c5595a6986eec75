#pragma once

#include "ResultsTestBed.h"
#include "classreport/ui/ClassReportMemory.h"
#include "classreport/ui/ClassReportWindow.h"
#include "facts/ui/FactMapWindow.h"
#include "language/AccessibleNames.h"
#include "language/EnglishTexts.h"
#include "language/TextSet.h"
#include "platform/ui/WindowPrinter.h"
#include "results/ui/ProgressChartWindow.h"
#include "results/ui/ResultsTableWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <memory>

// The windows that print, each on a small results folder: the results table (from the menu, on a
// key with results), the class report, a fact map and a progress chart. Rows of a test's table
// name them; make() opens one, and the window's printer and print button are found the same way
// for every one.
struct WindowsThatPrint {
    WindowsThatPrint() {
        bed.open();
        applySlots(englishTexts(), bed.texts);
        bed.texts.setAccessibleNames(accessibleNames(false));
        const QDate today = bed.clock.current.date();
        for (int day = 1; day <= 3; ++day) {
            bed.clock.current = QDateTime(today.addDays(-day), QTime(10, 0));
            bed.recorder.recordResult(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"), 60 + 10 * day);
        }
        bed.clock.current = QDateTime(today, QTime(14, 30));
    }

    static QStringList names() {
        return {QStringLiteral("results table"), QStringLiteral("class report"), QStringLiteral("fact map"),
                QStringLiteral("progress chart")};
    }

    // Opens the window of that name; it is deleted with this.
    QDialog* make(const QString& name) {
        if (name == QStringLiteral("results table")) {
            auto* table = new ResultsTableWindow(bed.database, bed.messages, bed.texts, bed.clock);
            table->setUpFromMenu();
            table->show();
            auto* keys = table->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            keys->setCurrentIndex(keys->findText(QStringLiteral("Add-12 No10")));
            return keep(table, &table->printer());
        }
        if (name == QStringLiteral("class report")) {
            auto* report = ClassReportWindow::open(
                nullptr, bed.database, {{QStringLiteral("ADD"), QStringLiteral("Add")}},
                bed.root() + QString::fromLatin1(ClassReportMemory::FileName), bed.messages, bed.texts, bed.clock);
            report->setAttribute(Qt::WA_DeleteOnClose, false);
            return keep(report, &report->printer());
        }
        if (name == QStringLiteral("fact map")) {
            auto* map = new FactMapWindow(QStringLiteral("Anna"), FactMap(), bed.messages, bed.texts);
            map->setAttribute(Qt::WA_DeleteOnClose, false);
            map->show();
            return keep(map, &map->printer());
        }
        const QDateTime first(QDate(2026, 3, 1), QTime(9, 0));
        auto* chart = new ProgressChartWindow(ProgressSeries(QStringLiteral("Anna"), QStringLiteral("Add-12 No10"),
                                                             {{first, 70}, {first.addDays(1), 80}}),
                                              {}, {}, bed.messages, bed.texts);
        chart->setAttribute(Qt::WA_DeleteOnClose, false);
        chart->show();
        return keep(chart, &chart->printer());
    }

    // The printer of the window made last.
    WindowPrinter& printer() { return *windowPrinter; }

    ResultsTestBed bed;
    std::unique_ptr<QDialog> window;
    WindowPrinter* windowPrinter = nullptr;

private:
    QDialog* keep(QDialog* made, WindowPrinter* itsPrinter) {
        window.reset(made);
        windowPrinter = itsPrinter;
        return made;
    }
};
