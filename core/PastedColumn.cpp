/*
 * Turns a pasted column of cash flows into the keys a user would press, or into one refusal for
 * the whole paste. keysForPastedColumn checks the length and that no expression is pending, then
 * queues C, 1, N. It then walks the lines from tableLines: it skips blank lines, drops a first
 * header line, and passes each row's optional year and then its amount to a Column reader, which
 * appends digit, sign and SetY or AddCashFlow presses to the shared vector. The first bad line
 * replaces the result with empty presses, its reason and its 1-based line.
 */
#include "PastedColumn.h"

#include <algorithm>
#include <limits>
#include <string>

#include "CalController.h"
#include "NumberText.h"
#include "TableText.h"

namespace cambist {

namespace {

// The sign of a field and the rest: "-", "+" or U+2212.
bool takeSign(std::string_view& s) {
    // U+2212 takes three bytes of UTF-8, so removing kMinusSign.size() drops all of them; a
    // leading "+" is dropped and reads as no sign.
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

// Holds a reference to the caller's press vector, so it must not outlive it; both readers append
// to it only once their field has passed.
class Column {
public:
    Column(bool commaIsDecimalPoint, std::vector<KeyPress>& presses) : comma_(commaIsDecimalPoint), presses_(presses) {}

    ColumnRefusal amount(std::string_view typed) {
        // Read as a spreadsheet in the locale reads it ("1,000" under
        // English is a thousand), then typed as its plain digits.
        TypedNumberFault fault = TypedNumberFault::None;
        const auto plain = plainLocaleNumber(typed, comma_ ? ',' : '.', &fault);
        if (!plain) return fault == TypedNumberFault::PointAndComma ? ColumnRefusal::PointAndComma : ColumnRefusal::NotAnAmount;
        std::string_view field = *plain;
        const bool negative = takeSign(field);
        // counted is the significant digits checked against MAX_DIGITS: zeros before the first
        // other digit are skipped, and a point counts one for the zero in front of it, so "0.05"
        // counts 1 at the point, then 2 and 3.
        std::int32_t counted = 0;
        bool point = false;
        bool digit = false;
        // The keys are gathered here and appended only after the whole field passes, so a refused
        // amount adds nothing to presses_.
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
        // The sign key follows the digits, as on the keypad, where negate acts on the entry
        // already typed.
        if (negative) press(Action::Negate, "negate");
        press(Action::AddCashFlow, "addCashFlow");
        return ColumnRefusal::None;
    }

    ColumnRefusal year(std::string_view field) {
        const bool negative = takeSign(field);
        // At most ten digits fit an int64 for stoll, so the parse cannot overflow; the int32 bound
        // is checked after it, on the magnitude only.
        if (field.empty() || field.size() > 10 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return ColumnRefusal::NotAYear;
        }
        const std::int64_t value = std::stoll(std::string(field));
        if (value > std::numeric_limits<std::int32_t>::max()) return ColumnRefusal::NotAYear;
        // Digits are pressed as typed, leading zeros included.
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

}  // namespace

bool looksLikeColumn(std::string_view text) {
    // Any tab makes a column; otherwise only the non-blank lines count, so "12\n\n" is one
    // expression.
    if (text.find('\t') != std::string_view::npos) return true;
    std::size_t filled = 0;
    for (const std::string_view line : tableLines(text)) filled += isBlankRow(tableCells(line)) ? 0 : 1;
    return filled > 1;
}

PastedColumn keysForPastedColumn(std::string_view utf8, bool commaIsDecimalPoint, std::size_t rowsNow,
                                 bool expressionPending) {
    PastedColumn column;
    // Clears any presses gathered so far and returns a copy of the refused result, so every
    // refusal leaves presses empty.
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
    const std::vector<std::string_view> lines = tableLines(utf8);
    bool first = true;
    std::size_t rows = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string_view> fields = tableCells(lines[k]);
        if (isBlankRow(fields)) continue;
        // A first line of words and no number is a header ("Year<TAB>Amount").
        if (first && isHeaderRow(fields, [commaIsDecimalPoint](std::string_view cell) {
                return plainLocaleNumber(cell, commaIsDecimalPoint ? ',' : '.').has_value();
            })) {
            first = false;
            continue;
        }
        first = false;
        // Tabs after the last filled column say nothing; an empty cell
        // before it keeps its place, and is refused there.
        if (!emptyFrom(fields, 2)) return refuse(ColumnRefusal::TooManyFields, k + 1);
        if (fields.size() > 2) fields.resize(2);
        // One cell is an amount alone; two are a year and then an amount, and the amount is
        // fields.back() in both cases.
        if (fields.size() == 2) {
            if (const ColumnRefusal why = reader.year(fields[0]); why != ColumnRefusal::None) return refuse(why, k + 1);
        }
        if (const ColumnRefusal why = reader.amount(fields.back()); why != ColumnRefusal::None) return refuse(why, k + 1);
        ++rows;
        // The row is counted before the bound is checked, so the line that would pass
        // MAX_CASH_FLOW_ROWS, counting the rows already in the list, is the one reported.
        if (rowsNow + rows > static_cast<std::size_t>(MAX_CASH_FLOW_ROWS)) return refuse(ColumnRefusal::TooManyRows, k + 1);
    }
    if (rows == 0) return refuse(ColumnRefusal::NoRows, 0);
    column.presses = std::move(presses);
    column.rows = rows;
    return column;
}

}  // namespace cambist
