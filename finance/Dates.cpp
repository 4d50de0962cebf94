/*
 * Converts ISO YYYY-MM-DD text to days since 1970-01-01 and back through std::chrono's civil
 * calendar, and gives the weekday of a day count; parsing checks the shape, then the digits, then
 * the calendar.
 */
#include "Dates.h"

#include <chrono>
#include <cstdio>

namespace cambist {

namespace {

bool digits(std::string_view s) {
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return !s.empty();
}

int number(std::string_view s) {
    int n = 0;
    for (const char c : s) n = n * 10 + (c - '0');
    return n;
}

}  // namespace

std::optional<std::int32_t> daysFromIso(std::string_view text) {
    // Only the exact ten-character shape passes, so "2024-1-5" is refused before any digit is
    // read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::string_view y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
    if (!digits(y) || !digits(m) || !digits(d)) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(number(y)), std::chrono::month(static_cast<unsigned>(number(m))),
                                           std::chrono::day(static_cast<unsigned>(number(d)))};
    // ok() refuses days past the month's end, such as 2023-02-29; years below 1000 are refused
    // separately, since four digits still allow 0000.
    if (!date.ok() || number(y) < 1000) return std::nullopt;
    return static_cast<std::int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::string isoFromDays(std::int32_t days) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

int weekday(std::int32_t days) {
    const std::chrono::weekday day{std::chrono::sys_days(std::chrono::days(days))};
    // iso_encoding counts Monday as 1 and Sunday as 7; day 0, a Thursday, gives 4 - 1 = 3.
    return static_cast<int>(day.iso_encoding()) - 1;
}

}  // namespace cambist
