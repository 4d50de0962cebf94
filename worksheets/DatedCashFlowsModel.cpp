/*
 * Reads, writes and evaluates the dated cash flow sheet's rows. readDatedRows splits tab-separated
 * text into cells, skips blank lines and a leading header, and parses each row through
 * readSpreadsheetDate and readAmount. It stops at the first bad line and reports that line's
 * number. datedRowsText writes rows back with ISO dates and a chosen decimal sign.
 * computeDatedRates gives what needs no rate (XIRR, every root); computeDatedValues gives XNPV at
 * a rate and at a fixed row of sample rates.
 */
#include "DatedCashFlowsModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Dates.h"
#include "NumberText.h"
#include "TableText.h"

namespace cambist {

namespace {

// Strips spaces, tabs and no-break spaces at both ends. It then removes at most one currency sign,
// placed before or after the amount or between a leading minus and the digits.
std::string withoutCurrency(std::string_view text) {
    const auto trim = [](std::string_view& s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        // A no-break space, as spreadsheets put between an amount and its sign.
        constexpr std::string_view kNoBreak = "\u00A0";
        constexpr std::string_view kNarrowNoBreak = "\u202F";
        for (const std::string_view space : {kNoBreak, kNarrowNoBreak}) {
            while (s.starts_with(space)) s.remove_prefix(space.size());
            while (s.ends_with(space)) s.remove_suffix(space.size());
        }
    };
    trim(text);
    // Signs are tried in this order, and only the first one found is removed: "12 €" loses the
    // euro, then the second trim drops the space.
    for (const std::string_view sign : {std::string_view("$"), std::string_view("\u20AC"), std::string_view("\u00A3"),
                                        std::string_view("\u00A5")}) {
        if (text.ends_with(sign)) {
            text.remove_suffix(sign.size());
            break;
        }
        // "$1,234.50" and "-$5": the sign after a minus.
        if (text.starts_with(sign)) {
            text.remove_prefix(sign.size());
            break;
        }
        // A minus before the sign is kept: "-$5" becomes "-5".
        if (text.starts_with("-") && text.substr(1).starts_with(sign)) return "-" + std::string(text.substr(1 + sign.size()));
    }
    // Trims again, so "$ 5" ends as "5".
    trim(text);
    return std::string(text);
}

// Reads one to four ASCII digits as a non-negative number, so it cannot overflow an int. Anything
// else, a sign or a space included, gives none.
std::optional<int> number(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// Trims spaces and drops one midnight time suffix. It tries ISO first, then splits on dots if
// there are any, else on slashes.
std::optional<std::int32_t> readSpreadsheetDate(std::string_view text, SlashOrder order) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // A midnight time, as a spreadsheet's date-time copies it.
    for (const std::string_view midnight : {std::string_view(" 00:00:00"), std::string_view("T00:00:00"),
                                            std::string_view(" 00:00")}) {
        if (text.ends_with(midnight)) {
            text.remove_suffix(midnight.size());
            break;
        }
    }
    // ISO text is read before splitting, so 2024-01-15 never reaches the dot or slash rules.
    if (const auto iso = daysFromIso(text)) return iso;
    // A single dot anywhere makes dots the separator; dotted dates are always read day first.
    const char separator = text.find('.') != std::string_view::npos ? '.' : '/';
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Splitting at k == size takes the last field too. Consecutive separators give empty fields,
    // which number refuses.
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k == text.size() || text[k] == separator) {
            parts.push_back(text.substr(start, k - start));
            start = k + 1;
        }
    }
    // Day and month take one or two digits, the year two or four: 1.2.24 passes, 001.2.2024 does
    // not.
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4)) {
        return std::nullopt;
    }
    // Only slashed dates under MonthDayYear read the month first, so 01/15/24 is day 15 of month
    // 1.
    const bool monthFirst = separator == '/' && order == SlashOrder::MonthDayYear;
    const auto day = number(parts[monthFirst ? 1 : 0]);
    const auto month = number(parts[monthFirst ? 0 : 1]);
    auto year = number(parts[2]);
    if (!day || !month || !year) return std::nullopt;
    // With kTwoDigitYearPivot, 24 becomes 2024 and 30 becomes 1930.
    if (parts[2].size() == 2) *year += *year < kTwoDigitYearPivot ? 2000 : 1900;
    char iso[11];
    // Eleven bytes hold the ten characters of YYYY-MM-DD and its terminator. The rebuilt text goes
    // to daysFromIso, which decides whether that day exists.
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", *year, *month, *day);
    return daysFromIso(iso);
}

std::optional<double> readAmount(std::string_view text, bool commaIsDecimalPoint, DatedRefusal* why) {
    // The stripped string must outlive text, which views it.
    const std::string amount = withoutCurrency(text);
    text = amount;
    TypedNumberFault fault = TypedNumberFault::None;
    const auto value = readLocaleNumber(text, commaIsDecimalPoint ? ',' : '.', &fault);
    // Only a point-and-comma fault gets its own refusal; every other failure is NotAnAmount.
    if (!value && why) *why = fault == TypedNumberFault::PointAndComma ? DatedRefusal::PointAndComma : DatedRefusal::NotAnAmount;
    return value;
}

ReadDatedRows readDatedRows(std::string_view text, bool commaIsDecimalPoint, SlashOrder order) {
    ReadDatedRows read;
    // Discards the rows already read, so a refusal carries only its reason and its 1-based line.
    const auto refuse = [&read](DatedRefusal why, std::size_t line) {
        read = ReadDatedRows{{}, why, line};
        return read;
    };
    const std::vector<std::string_view> lines = tableLines(text);
    bool first = true;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t lineNumber = k + 1;
        const std::vector<std::string_view> cells = tableCells(lines[k]);
        // Blank rows leave first unchanged, so a header may follow empty lines.
        if (isBlankRow(cells)) continue;
        const std::string_view dateField = cells[0];
        const auto day = readSpreadsheetDate(dateField, order);
        // A first line of words and no date or amount is a header
        // ("Date<TAB>Amount").
        if (first && isHeaderRow(cells, [commaIsDecimalPoint, order](std::string_view cell) {
                return readSpreadsheetDate(cell, order).has_value() || readAmount(cell, commaIsDecimalPoint).has_value();
            })) {
            first = false;
            continue;
        }
        first = false;
        // Checks run in order: a date, a non-empty second field, nothing past it, then the amount.
        if (!day) return refuse(DatedRefusal::NotADate, lineNumber);
        if (cells.size() < 2 || cells[1].empty()) return refuse(DatedRefusal::NotAnAmount, lineNumber);
        if (!emptyFrom(cells, 2)) return refuse(DatedRefusal::TooManyFields, lineNumber);
        DatedRefusal why = DatedRefusal::NotAnAmount;
        const auto amount = readAmount(cells[1], commaIsDecimalPoint, &why);
        if (!amount) return refuse(why, lineNumber);
        read.rows.push_back({*day, *amount});
        // Refuses once the count exceeds kMaxDatedRows, reporting the line of the row that passed
        // it.
        if (read.rows.size() > kMaxDatedRows) return refuse(DatedRefusal::TooManyRows, lineNumber);
    }
    if (read.rows.empty()) return refuse(DatedRefusal::NoRows, 0);
    return read;
}

std::string datedRowsText(const std::vector<DatedFlow>& rows, std::string_view dateHeader,
                          std::string_view amountHeader, char decimal) {
    std::string text;
    text.append(dateHeader).append("\t").append(amountHeader).append("\n");
    for (const DatedFlow& row : rows) {
        std::string amount = formatFloat(row.amount);
        // The point from formatFloat is swapped for the chosen decimal sign.
        std::replace(amount.begin(), amount.end(), '.', decimal);
        text += isoFromDays(row.day) + "\t" + amount + "\n";
    }
    return text;
}

// NaN fails the comparison, so isfinite is there for positive infinity.
bool discountableRate(double ratePercent) { return ratePercent > -100 && std::isfinite(ratePercent); }

DatedRates computeDatedRates(const std::vector<DatedFlow>& rows) {
    DatedRates result;
    if (rows.empty()) return result;
    // Zeros count as neither sign.
    result.bothSigns = std::any_of(rows.begin(), rows.end(), [](const DatedFlow& f) { return f.amount > 0; }) &&
                       std::any_of(rows.begin(), rows.end(), [](const DatedFlow& f) { return f.amount < 0; });
    result.oneDate = std::all_of(rows.begin(), rows.end(), [&rows](const DatedFlow& f) { return f.day == rows.front().day; });
    // On one date XNPV is the plain sum at every rate: no rate is its root.
    if (!result.oneDate) {
        // Rates are sought only when the rows span more than one date.
        result.rates = datedInternalRates(rows);
        result.xirr = datedInternalRate(rows);
    }
    return result;
}

DatedValues computeDatedValues(const std::vector<DatedFlow>& rows, double rate) {
    DatedValues result;
    if (rows.empty()) return result;
    // A rate at or below -100 % or not finite leaves xnpv empty. The nine fixed sample rates, from
    // -50 % to 200 %, are computed whatever the rate.
    if (discountableRate(rate)) result.xnpv = datedNetPresentValue(rows, rate);
    for (const double sample : {-50.0, -20.0, 0.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0}) {
        result.sampleRates.push_back(sample);
        result.sampleValues.push_back(datedNetPresentValue(rows, sample));
    }
    return result;
}


}  // namespace cambist
