/*
 * Counts days between day numbers under the actual convention and three 30/360 conventions, turns
 * the counts into year fractions, and moves dates by days or months. Each 30/360 variant adjusts
 * the day-of-month of both dates, and count360 then weighs the year, month and day differences as
 * 360, 30 and 1. The actual-day paths subtract the day numbers directly.
 */
#include "DayCounts.h"

#include <algorithm>
#include <chrono>

namespace cambist {

namespace {

using namespace std::chrono;

year_month_day civil(std::int32_t days) { return year_month_day{sys_days{std::chrono::days{days}}}; }
std::int32_t serial(const year_month_day& date) {
    return static_cast<std::int32_t>(sys_days{date}.time_since_epoch().count());
}

struct Ymd {
    std::int64_t y;
    std::int64_t m;
    std::int64_t d;
};

Ymd parts(std::int32_t days) {
    const year_month_day date = civil(days);
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

// The day is compared with that year's last February day, so it is the 28th or the 29th depending
// on the leap year.
bool lastOfFebruary(std::int32_t days) {
    const year_month_day date = civil(days);
    return date.month() == February && year_month_day_last{date.year(), month_day_last{February}}.day() == date.day();
}

// Linear in each field, so a month of 13 from the US rule counts the same as January of the next
// year.
std::int64_t count360(const Ymd& a, const Ymd& b) { return 360 * (b.y - a.y) + 30 * (b.m - a.m) + (b.d - a.d); }

}  // namespace

std::int64_t daysBetween(std::int32_t start, std::int32_t end, DayCount convention) {
    if (convention == DayCount::Actual) return static_cast<std::int64_t>(end) - start;
    Ymd a = parts(start);
    Ymd b = parts(end);
    switch (convention) {
        case DayCount::Calculator360:
            // Jan 31 to Mar 31: the start becomes the 30th, so the end becomes the 30th too,
            // giving 30 * 2 = 60.
            if (a.d == 31) a.d = 30;
            if (b.d == 31 && a.d >= 30) b.d = 30;
            break;
        case DayCount::Us360:
            // As DAYS360(…; FALSE) computes it: a start on the 31st or on
            // the last day of February is the 30th; an end on the 31st is
            // the 30th after a start on the 30th, else the 1st of the next
            // month.
            if (a.d == 31 || lastOfFebruary(start)) a.d = 30;
            if (b.d == 31) {
                if (a.d == 30) {
                    b.d = 30;
                } else {
                    // Jan 15 to Mar 31 becomes Jan 15 to Apr 1: 30 * 3 + (1 - 15) = 76.
                    b.d = 1;
                    b.m += 1;
                }
            }
            break;
        case DayCount::European360:
            a.d = std::min<std::int64_t>(a.d, 30);
            b.d = std::min<std::int64_t>(b.d, 30);
            break;
        case DayCount::Actual: break;
    }
    return count360(a, b);
}

double yearFractionActual360(std::int32_t start, std::int32_t end) {
    return static_cast<double>(daysBetween(start, end, DayCount::Actual)) / 360;
}

double yearFractionActual365(std::int32_t start, std::int32_t end) {
    return static_cast<double>(daysBetween(start, end, DayCount::Actual)) / 365;
}

double yearFractionActualActual(std::int32_t start, std::int32_t end) {
    // Counted forward and then negated, so the split at each year's start works the same in both
    // directions.
    if (end < start) return -yearFractionActualActual(end, start);
    double fraction = 0;
    std::int32_t from = start;
    while (from < end) {
        const year_month_day date = civil(from);
        const std::int32_t nextYear = serial(year_month_day{date.year() + years{1}, January, day{1}});
        const std::int32_t yearStart = serial(year_month_day{date.year(), January, day{1}});
        const std::int32_t upTo = std::min(end, nextYear);
        // Each piece runs to the next Jan 1 or to the end and is divided by its own year's length:
        // 2023-07-01 to 2024-07-01 gives 184/365 + 182/366, about 1.0014.
        fraction += static_cast<double>(upTo - from) / static_cast<double>(nextYear - yearStart);
        from = upTo;
    }
    return fraction;
}

double yearFraction360(std::int32_t start, std::int32_t end, DayCount convention) {
    return static_cast<double>(daysBetween(start, end, convention)) / 360;
}

std::optional<std::int32_t> addDays(std::int32_t start, std::int64_t days) {
    // Bounded before the sum, so no count of days can overflow it.
    if (days < std::int64_t{kEarliestDay} - start || days > std::int64_t{kLatestDay} - start) return std::nullopt;
    return static_cast<std::int32_t>(start + days);
}

bool isLastDayOfMonth(std::int32_t date) {
    const year_month_day ymd = civil(date);
    return year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day() == ymd.day();
}

std::int32_t addMonths(std::int32_t date, int months, bool endOfMonth) {
    const year_month_day ymd = civil(date);
    // year_month arithmetic carries across years in either direction, so November plus 3 months
    // lands in the next February.
    const year_month moved = year_month{ymd.year(), ymd.month()} + std::chrono::months{months};
    const day last = year_month_day_last{moved.year(), month_day_last{moved.month()}}.day();
    // Mar 31 minus one month clamps to Feb 28 or 29; with endOfMonth set, Feb 15 plus one month
    // gives Mar 31.
    const day d = endOfMonth ? last : std::min(ymd.day(), last);
    return serial(year_month_day{moved.year(), moved.month(), d});
}

}  // namespace cambist
