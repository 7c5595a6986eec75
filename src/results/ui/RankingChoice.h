#pragma once

#include <QDate>
#include <QString>

// What the results table keeps while it is hidden: the exercise key that a round put in without
// showing the table, and the period it ranks. The main window owns it for the whole run, so that a
// table built only when it is first opened shows what a table kept hidden since the start would.
struct RankingChoice {
    // The key of the next ranking; empty when none is chosen (from the menu the user picks one).
    QString exerciseKey;
    QDate from;
    QDate to;

    // The period at the start of a run: from 60 days back until tomorrow.
    static RankingChoice startingOn(const QDate& today) { return {QString(), today.addDays(-60), today.addDays(1)}; }
};
