#pragma once

#include <QDate>

// The periods the class report offers with one click, each as whole days from `from` to `to`.
struct ReportPeriod {
    QDate from;
    QDate to;

    // Monday to Sunday of the week of `today`.
    static ReportPeriod weekOf(const QDate& today);
    // The first to the last day of the month of `today`.
    static ReportPeriod monthOf(const QDate& today);
    // The school term of `today`: a school year runs from August, its first term from 1 August to
    // 31 January, its second from 1 February to 31 July.
    static ReportPeriod termOf(const QDate& today);

    bool operator==(const ReportPeriod&) const = default;
};
