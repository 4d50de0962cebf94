// Days and year fractions between two dates under the conventions that
// calculators, spreadsheets and bond markets use. They disagree: 30/360
// alone has three variants in common use, and a result must say which.
#pragma once

#include <cstdint>
#include <optional>

namespace cambist {

enum class DayCount : std::uint8_t {
    Actual,          // ACT: the calendar days
    Calculator360,   // 30/360 of the financial calculators: a start on the
                     // 31st counts as the 30th; an end on the 31st counts as
                     // the 30th when the start is the 30th or 31st
    Us360,           // 30/360 US (NASD), the spreadsheets' DAYS360(…; FALSE):
                     // the last day of February counts as the month's end
    European360,     // 30E/360, DAYS360(…; TRUE): every 31st counts as the 30th
};

// Days from start to end (days since 1970-01-01) under the convention;
// negative when end comes first.
std::int64_t daysBetween(std::int32_t start, std::int32_t end, DayCount convention);

// Year fractions: ACT/360, ACT/365 (fixed) and ACT/ACT (ISDA: each
// calendar year's days over its length), and a 30/360 count over 360.
double yearFractionActual360(std::int32_t start, std::int32_t end);
double yearFractionActual365(std::int32_t start, std::int32_t end);
double yearFractionActualActual(std::int32_t start, std::int32_t end);
double yearFraction360(std::int32_t start, std::int32_t end, DayCount convention);

// The dates a day count handles: 1000-01-01 to 9999-12-31, as days since
// 1970-01-01.
inline constexpr std::int32_t kEarliestDay = -354285;
inline constexpr std::int32_t kLatestDay = 2932896;

// The date days after start (before, when days is negative); none when it
// would leave kEarliestDay … kLatestDay.
std::optional<std::int32_t> addDays(std::int32_t start, std::int64_t days);

// Months added to a date with the end-of-month rule: a day past the new
// month's end becomes its last day (Jan 31 + 1 month = Feb 28 or 29), and
// when endOfMonth is set every result is its month's last day.
std::int32_t addMonths(std::int32_t date, int months, bool endOfMonth);
bool isLastDayOfMonth(std::int32_t date);

}  // namespace cambist
