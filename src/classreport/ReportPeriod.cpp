/*
 * Works out the first and last day of a week, month or term from a day inside it.
 */
#include "classreport/ReportPeriod.h"

ReportPeriod ReportPeriod::weekOf(const QDate& today) {
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {monday, monday.addDays(6)};
}

ReportPeriod ReportPeriod::monthOf(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

ReportPeriod ReportPeriod::termOf(const QDate& today) {
    if (today.month() >= 2 && today.month() <= 7)
        return {QDate(today.year(), 2, 1), QDate(today.year(), 7, 31)};
    // January closes the term begun the August before: 15 January 2025 gives 1 August 2024 to 31
    // January 2025.
    const int startYear = today.month() >= 8 ? today.year() : today.year() - 1;
    return {QDate(startYear, 8, 1), QDate(startYear + 1, 1, 31)};
}
