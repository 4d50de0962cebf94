// Depreciation schedules as the financial calculators compute them, with a
// first partial year: straight line (fractional life allowed), sum of the
// years' digits, declining balance at a factor (200 is double declining),
// and declining balance that switches to straight line once that gives
// more. Every schedule depreciates exactly cost - salvage in all.
//
// Not the spreadsheets' DB(), which rounds its rate and takes months; it is
// another method.
#pragma once

#include <cstdint>
#include <vector>

namespace cambist {

enum class DepreciationMethod : std::uint8_t { StraightLine, SumOfYearsDigits, DecliningBalance, DecliningToStraight };

struct DepreciationInput {
    DepreciationMethod method = DepreciationMethod::StraightLine;
    double cost = 0;
    double salvage = 0;
    double life = 1;          // years, above 0
    double startMonth = 1;    // 1 to below 13: 3.5 is mid-March
    double factor = 200;      // percent, for the declining balances
};

struct DepreciationYear {
    int year;                 // 1 for the first (partial) year
    double depreciation;
    double bookValue;         // remaining book value after it
    double depreciable;       // remaining depreciable value: book - salvage
};

// The longest life a schedule is made for, in years.
inline constexpr double kMaxDepreciationLife = 10000;

// Why an input cannot be depreciated; None when it can.
enum class DepreciationRefusal : std::uint8_t {
    None,
    NotFinite,          // a value is not a number
    Life,               // the life is not above 0 or above kMaxDepreciationLife
    StartMonth,         // the starting month is not from 1 to below 13
    NegativeCost,       // the cost is below 0
    NegativeSalvage,    // the salvage value is below 0
    SalvageAboveCost,   // more would be left than was paid
    Factor,             // a declining balance's factor is not above 0
};
DepreciationRefusal depreciationRefusal(const DepreciationInput& input);

// One row per calendar year, the first partial; empty when the input is
// refused.
std::vector<DepreciationYear> depreciationSchedule(const DepreciationInput& input);

}  // namespace cambist
