// The dated cash flows sheet's model: its own list of (date, amount) rows,
// read from and written as tab-separated text, and what it computes: XNPV
// at a rate, XIRR, and every rate where XNPV is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DatedCashFlows.h"

namespace cambist {

// The most rows the sheet holds, as many as the calculator's list. Past the
// bounds below a view computes away from the keys.
inline constexpr std::size_t kMaxDatedRows = 60'000;
inline constexpr std::size_t kDatedRatesRowsComputedAtOnce = 1'000;
inline constexpr std::size_t kDatedValuesRowsComputedAtOnce = 10'000;

enum class DatedRefusal : std::uint8_t { None, NotADate, NotAnAmount, PointAndComma, TooManyFields, TooManyRows, NoRows };

struct ReadDatedRows {
    std::vector<DatedFlow> rows;
    DatedRefusal refusal = DatedRefusal::None;
    std::size_t line = 0;  // 1-based, when refused
    bool ok() const { return refusal == DatedRefusal::None; }
};

// The order of day, month and year in a locale's short dates with slashes:
// 01/02/24 is the 2nd of January to a US spreadsheet, the 1st of February
// to a British one.
enum class SlashOrder : std::uint8_t { MonthDayYear, DayMonthYear };

// Two-digit years as the spreadsheets read them: 00-29 are 2000-2029,
// 30-99 are 1930-1999.
inline constexpr int kTwoDigitYearPivot = 30;

// A date as a spreadsheet copies it: ISO (2024-01-15, with or without a
// time of 00:00:00), dotted day.month.year (15.01.2024, 15.01.24) or with
// slashes in the order of the locale (01/15/24 under US English).
std::optional<std::int32_t> readSpreadsheetDate(std::string_view text, SlashOrder order);

// "date<TAB>amount" a line, dates as readSpreadsheetDate reads them, with
// or without a header line; an
// amount read as a spreadsheet in the locale reads it (readLocaleNumber:
// the comma is the decimal sign when commaIsDecimalPoint, and "1,000" under
// English a thousand); a mix that fits no reading is refused.
ReadDatedRows readDatedRows(std::string_view text, bool commaIsDecimalPoint,
                            SlashOrder order = SlashOrder::MonthDayYear);
// An amount as a field holds it, read as readDatedRows reads it: a
// currency sign before or after it ($, €, £, ¥) is left aside.
std::optional<double> readAmount(std::string_view text, bool commaIsDecimalPoint, DatedRefusal* why = nullptr);

// The rows as lines of "date<TAB>amount", the amount with decimal as its
// decimal sign, after a header line of the two column names.
std::string datedRowsText(const std::vector<DatedFlow>& rows, std::string_view dateHeader,
                          std::string_view amountHeader, char decimal);

// A rate XNPV can discount at: above -100 % a year and finite.
bool discountableRate(double ratePercent);

// What the rows alone give, whatever the rate: XIRR and every rate.
struct DatedRates {
    std::optional<double> xirr;
    std::vector<double> rates;
    bool bothSigns = false;
    bool oneDate = false;
};
DatedRates computeDatedRates(const std::vector<DatedFlow>& rows);

// What the rate gives: XNPV there and at a row of sample rates.
struct DatedValues {
    std::optional<double> xnpv;
    std::vector<double> sampleRates;
    std::vector<double> sampleValues;
};
DatedValues computeDatedValues(const std::vector<DatedFlow>& rows, double rate);


}  // namespace cambist
