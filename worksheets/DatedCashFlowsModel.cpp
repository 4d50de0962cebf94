#include "DatedCashFlowsModel.h"

#include <algorithm>
#include <cmath>

#include "Dates.h"
#include "NumberText.h"

namespace cambist {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<double> readAmount(std::string_view text, bool commaIsDecimalPoint, DatedRefusal* why) {
    TypedNumberFault fault = TypedNumberFault::None;
    const auto value = readTypedNumber(text, commaIsDecimalPoint, &fault);
    if (!value && why) *why = fault == TypedNumberFault::PointAndComma ? DatedRefusal::PointAndComma : DatedRefusal::NotAnAmount;
    return value;
}

ReadDatedRows readDatedRows(std::string_view text, bool commaIsDecimalPoint) {
    ReadDatedRows read;
    const auto refuse = [&read](DatedRefusal why, std::size_t line) {
        read = ReadDatedRows{{}, why, line};
        return read;
    };
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = trimmed(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        const std::string_view dateField = trimmed(line.substr(0, tab));
        const auto day = daysFromIso(dateField);
        // A first line that is no date is a header ("Date<TAB>Amount").
        if (first && !day && !std::any_of(dateField.begin(), dateField.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            first = false;
            continue;
        }
        first = false;
        if (!day) return refuse(DatedRefusal::NotADate, lineNumber);
        if (tab == std::string_view::npos) return refuse(DatedRefusal::NotAnAmount, lineNumber);
        const std::string_view rest = line.substr(tab + 1);
        if (rest.find('\t') != std::string_view::npos && !trimmed(rest.substr(rest.find('\t') + 1)).empty()) {
            return refuse(DatedRefusal::TooManyFields, lineNumber);
        }
        DatedRefusal why = DatedRefusal::NotAnAmount;
        const auto amount = readAmount(rest.substr(0, rest.find('\t')), commaIsDecimalPoint, &why);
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

DatedResult computeDated(const std::vector<DatedFlow>& rows, double rate) {
    DatedResult result;
    if (rows.empty()) return result;
    if (discountableRate(rate)) result.xnpv = datedNetPresentValue(rows, rate);
    result.bothSigns = std::any_of(rows.begin(), rows.end(), [](const DatedFlow& f) { return f.amount > 0; }) &&
                       std::any_of(rows.begin(), rows.end(), [](const DatedFlow& f) { return f.amount < 0; });
    result.oneDate = std::all_of(rows.begin(), rows.end(), [&rows](const DatedFlow& f) { return f.day == rows.front().day; });
    // On one date XNPV is the plain sum at every rate: no rate is its root.
    if (!result.oneDate) {
        result.rates = datedInternalRates(rows);
        result.xirr = datedInternalRate(rows);
    }
    for (const double sample : {-50.0, -20.0, 0.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0}) {
        result.sampleRates.push_back(sample);
        result.sampleValues.push_back(datedNetPresentValue(rows, sample));
    }
    return result;
}

}  // namespace cambist
