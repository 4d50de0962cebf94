// A column pasted from a spreadsheet into the cash-flow list: one amount a
// line, or a year and an amount separated by a tab, with or without a
// header line. It becomes the keys a user would press (1 N once, then for
// each row Year if given, the amount and CF+), or nothing when any line is
// not a row, with that line's number and the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "KeyCatalogue.h"

namespace cambist {

// The longest column a paste reads, in bytes of UTF-8: a full list of
// 60,000 rows of year and amount fits with room to spare.
inline constexpr std::size_t kMaxPastedColumnLength = 4'000'000;

enum class ColumnRefusal : std::uint8_t {
    None,
    TooLong,
    Pending,        // an expression is pending: finish it first
    NotAnAmount,
    TooManyDigits,  // more than an entry holds
    PointAndComma,
    NotAYear,
    TooManyFields,  // more than a year and an amount
    TooManyRows,    // the list would pass its bound
    NoRows,
};

struct PastedColumn {
    std::vector<KeyPress> presses;  // empty when refused
    std::size_t rows = 0;
    ColumnRefusal refusal = ColumnRefusal::None;
    std::size_t line = 0;           // 1-based line of the refusal, 0 for the whole text
    bool ok() const { return refusal == ColumnRefusal::None; }
};

// Whether text is a column rather than one expression: a tab, or more than
// one line that is not blank.
bool looksLikeColumn(std::string_view text);

// commaIsDecimalPoint: the user's locale writes a decimal comma, so "2,5"
// is 2.5 (the point is read too; a number with both is refused).
PastedColumn keysForPastedColumn(std::string_view utf8, bool commaIsDecimalPoint, std::size_t rowsNow,
                                 bool expressionPending);

}  // namespace cambist
