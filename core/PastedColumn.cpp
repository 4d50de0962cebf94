#include "PastedColumn.h"

#include <algorithm>
#include <limits>
#include <string>

#include "CalController.h"

namespace cambist {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// The sign of a field and the rest: "-", "+" or U+2212.
bool takeSign(std::string_view& s) {
    constexpr std::string_view kMinusSign = "\u2212";
    if (s.starts_with('-')) {
        s.remove_prefix(1);
        return true;
    }
    if (s.starts_with(kMinusSign)) {
        s.remove_prefix(kMinusSign.size());
        return true;
    }
    if (s.starts_with('+')) s.remove_prefix(1);
    return false;
}

class Column {
public:
    Column(bool commaIsDecimalPoint, std::vector<KeyPress>& presses) : comma_(commaIsDecimalPoint), presses_(presses) {}

    ColumnRefusal amount(std::string_view field) {
        field = trimmed(field);
        const bool negative = takeSign(field);
        const bool hasPoint = field.find('.') != std::string_view::npos;
        const bool hasComma = field.find(',') != std::string_view::npos;
        if (hasPoint && hasComma) return ColumnRefusal::PointAndComma;
        if (hasComma && !comma_) return ColumnRefusal::NotAnAmount;
        std::int32_t counted = 0;
        bool point = false;
        bool digit = false;
        std::vector<KeyPress> keys;
        for (const char c : field) {
            if (c == '.' || c == ',') {
                if (point) return ColumnRefusal::NotAnAmount;
                point = true;
                counted = std::max(counted, 1);
                keys.push_back({&keyAction(Action::Dot), 0, "."});
            } else if (c >= '0' && c <= '9') {
                digit = true;
                if (point || c != '0' || counted > 0) ++counted;
                if (counted > MAX_DIGITS) return ColumnRefusal::TooManyDigits;
                keys.push_back({&keyAction(Action::Digit), c - '0', std::string(1, c)});
            } else {
                return ColumnRefusal::NotAnAmount;
            }
        }
        if (!digit) return ColumnRefusal::NotAnAmount;
        presses_.insert(presses_.end(), keys.begin(), keys.end());
        if (negative) press(Action::Negate, "negate");
        press(Action::AddCashFlow, "addCashFlow");
        return ColumnRefusal::None;
    }

    ColumnRefusal year(std::string_view field) {
        field = trimmed(field);
        const bool negative = takeSign(field);
        if (field.empty() || field.size() > 10 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return ColumnRefusal::NotAYear;
        }
        const std::int64_t value = std::stoll(std::string(field));
        if (value > std::numeric_limits<std::int32_t>::max()) return ColumnRefusal::NotAYear;
        for (const char c : field) presses_.push_back({&keyAction(Action::Digit), c - '0', std::string(1, c)});
        if (negative) press(Action::Negate, "negate");
        press(Action::SetY, "setY");
        return ColumnRefusal::None;
    }

    void press(Action action, const char* label) { presses_.push_back({&keyAction(action), 0, label}); }

private:
    bool comma_;
    std::vector<KeyPress>& presses_;
};

bool hasDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

}  // namespace

bool looksLikeColumn(std::string_view text) {
    if (text.find('\t') != std::string_view::npos) return true;
    std::size_t filled = 0;
    for (const std::string_view line : linesOf(text)) filled += trimmed(line).empty() ? 0 : 1;
    return filled > 1;
}

PastedColumn keysForPastedColumn(std::string_view utf8, bool commaIsDecimalPoint, std::size_t rowsNow,
                                 bool expressionPending) {
    PastedColumn column;
    const auto refuse = [&column](ColumnRefusal why, std::size_t line) {
        column = PastedColumn{{}, 0, why, line};
        return column;
    };
    if (utf8.size() > kMaxPastedColumnLength) return refuse(ColumnRefusal::TooLong, 0);
    if (expressionPending) return refuse(ColumnRefusal::Pending, 0);
    std::vector<KeyPress> presses;
    Column reader(commaIsDecimalPoint, presses);
    // N counts the repeats of the next CF+: one row each.
    presses.push_back({&keyAction(Action::Clear), 0, "C"});
    presses.push_back({&keyAction(Action::Digit), 1, "1"});
    presses.push_back({&keyAction(Action::SetN), 0, "setN"});
    const std::vector<std::string_view> lines = linesOf(utf8);
    bool first = true;
    std::size_t rows = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string_view line = trimmed(lines[k]);
        if (line.empty()) continue;
        // A first line with no digit is a header ("Year<TAB>Amount").
        if (first && !hasDigit(line)) {
            first = false;
            continue;
        }
        first = false;
        std::vector<std::string_view> fields;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        if (fields.size() > 2) return refuse(ColumnRefusal::TooManyFields, k + 1);
        if (fields.size() == 2) {
            if (const ColumnRefusal why = reader.year(fields[0]); why != ColumnRefusal::None) return refuse(why, k + 1);
        }
        if (const ColumnRefusal why = reader.amount(fields.back()); why != ColumnRefusal::None) return refuse(why, k + 1);
        ++rows;
        if (rowsNow + rows > static_cast<std::size_t>(MAX_CASH_FLOW_ROWS)) return refuse(ColumnRefusal::TooManyRows, k + 1);
    }
    if (rows == 0) return refuse(ColumnRefusal::NoRows, 0);
    column.presses = std::move(presses);
    column.rows = rows;
    return column;
}

}  // namespace cambist
