#include "DatedCashFlowsModel.h"

#include <algorithm>
#include <cmath>

#include "Dates.h"
#include "NumberText.h"
#include "TableText.h"

namespace cambist {

std::optional<double> readAmount(std::string_view text, bool commaIsDecimalPoint, DatedRefusal* why) {
    TypedNumberFault fault = TypedNumberFault::None;
    const auto value = readLocaleNumber(text, commaIsDecimalPoint ? ',' : '.', &fault);
    if (!value && why) *why = fault == TypedNumberFault::PointAndComma ? DatedRefusal::PointAndComma : DatedRefusal::NotAnAmount;
    return value;
}

ReadDatedRows readDatedRows(std::string_view text, bool commaIsDecimalPoint) {
    ReadDatedRows read;
    const auto refuse = [&read](DatedRefusal why, std::size_t line) {
        read = ReadDatedRows{{}, why, line};
        return read;
    };
    const std::vector<std::string_view> lines = tableLines(text);
    bool first = true;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t lineNumber = k + 1;
        const std::vector<std::string_view> cells = tableCells(lines[k]);
        if (isBlankRow(cells)) continue;
        const std::string_view dateField = cells[0];
        const auto day = daysFromIso(dateField);
        // A first line of words and no date or amount is a header
        // ("Date<TAB>Amount").
        if (first && isHeaderRow(cells, [commaIsDecimalPoint](std::string_view cell) {
                return daysFromIso(cell).has_value() || readAmount(cell, commaIsDecimalPoint).has_value();
            })) {
            first = false;
            continue;
        }
        first = false;
        if (!day) return refuse(DatedRefusal::NotADate, lineNumber);
        if (cells.size() < 2 || cells[1].empty()) return refuse(DatedRefusal::NotAnAmount, lineNumber);
        if (!emptyFrom(cells, 2)) return refuse(DatedRefusal::TooManyFields, lineNumber);
        DatedRefusal why = DatedRefusal::NotAnAmount;
        const auto amount = readAmount(cells[1], commaIsDecimalPoint, &why);
        if (!amount) return refuse(why, lineNumber);
        read.rows.push_back({*day, *amount});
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
        std::replace(amount.begin(), amount.end(), '.', decimal);
        text += isoFromDays(row.day) + "\t" + amount + "\n";
    }
    return text;
}

bool discountableRate(double ratePercent) { return ratePercent > -100 && std::isfinite(ratePercent); }

DatedRates computeDatedRates(const std::vector<DatedFlow>& rows) {
    DatedRates result;
    if (rows.empty()) return result;
    result.bothSigns = std::any_of(rows.begin(), rows.end(), [](const DatedFlow& f) { return f.amount > 0; }) &&
                       std::any_of(rows.begin(), rows.end(), [](const DatedFlow& f) { return f.amount < 0; });
    result.oneDate = std::all_of(rows.begin(), rows.end(), [&rows](const DatedFlow& f) { return f.day == rows.front().day; });
    // On one date XNPV is the plain sum at every rate: no rate is its root.
    if (!result.oneDate) {
        result.rates = datedInternalRates(rows);
        result.xirr = datedInternalRate(rows);
    }
    return result;
}

DatedValues computeDatedValues(const std::vector<DatedFlow>& rows, double rate) {
    DatedValues result;
    if (rows.empty()) return result;
    if (discountableRate(rate)) result.xnpv = datedNetPresentValue(rows, rate);
    for (const double sample : {-50.0, -20.0, 0.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0}) {
        result.sampleRates.push_back(sample);
        result.sampleValues.push_back(datedNetPresentValue(rows, sample));
    }
    return result;
}

DatedResult computeDated(const std::vector<DatedFlow>& rows, double rate) {
    const DatedRates rates = computeDatedRates(rows);
    const DatedValues values = computeDatedValues(rows, rate);
    DatedResult result;
    result.xnpv = values.xnpv;
    result.xirr = rates.xirr;
    result.rates = rates.rates;
    result.sampleRates = values.sampleRates;
    result.sampleValues = values.sampleValues;
    result.bothSigns = rates.bothSigns;
    result.oneDate = rates.oneDate;
    return result;
}

}  // namespace cambist
