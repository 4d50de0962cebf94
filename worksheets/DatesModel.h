// The dates sheet's model: two dates and the days between them, one of the
// three computed from the other two, with the day count of every convention
// side by side.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cambist {

enum class DatesCompute : std::uint8_t { DaysBetween, SecondDate, FirstDate };

enum class DatesRefusal : std::uint8_t {
    None,
    FirstNotADate,    // date 1 is needed and is no date
    SecondNotADate,   // date 2 is needed and is no date
    DaysNotWhole,     // the days are needed and are no whole number
    OutOfRange,       // the computed date would leave 1000-01-01 ... 9999-12-31
};

struct DatesInput {
    DatesCompute compute = DatesCompute::DaysBetween;
    std::optional<std::int32_t> first;   // days since 1970-01-01
    std::optional<std::int32_t> second;
    std::optional<double> days;
};

struct ConventionCount {
    std::int64_t days = 0;
    double years = 0;   // over 360
};

struct DatesResult {
    DatesRefusal refusal = DatesRefusal::None;
    std::int32_t first = 0;    // both dates, the computed one among them
    std::int32_t second = 0;
    std::int64_t actualDays = 0;
    double actual360 = 0;      // ACT year fractions
    double actual365 = 0;
    double actualActual = 0;
    ConventionCount calculator;  // 30/360 of the financial calculators
    ConventionCount us;          // DAYS360(…; FALSE)
    ConventionCount european;    // DAYS360(…; TRUE)
    std::string typedDays;       // the keys Use types
    bool ok() const { return refusal == DatesRefusal::None; }
};

DatesResult computeDates(const DatesInput& input);

}  // namespace cambist
