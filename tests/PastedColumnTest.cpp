// A column pasted into the cash-flow list: the rows it adds, as the keys
// would add them, and every reason it refuses a line.
#include <gtest/gtest.h>

#include "KeySequence.h"
#include "PastedColumn.h"

namespace cambist {
namespace {

using testing::type;

// The calculator after a column pasted in cash-flow mode.
struct Pasted {
    PastedColumn column;
    std::string rows;  // "year amount; ..."
};

Pasted paste(std::string_view text, bool comma = false, std::string_view setup = "toggleSimpleComplex") {
    RecordedCalculator calculator;
    type(calculator, setup);
    Pasted result{keysForPastedColumn(text, comma, calculator.controller().cashFlows().size(),
                                      !calculator.controller().pendingOperators().empty()),
                  {}};
    for (const KeyPress& press : result.column.presses) calculator.press(press);
    for (const CashFlowEntry& row : calculator.controller().cashFlows()) {
        if (!result.rows.empty()) result.rows += "; ";
        result.rows += std::to_string(row.year()) + " " + formatFloat(row.amount());
    }
    return result;
}

TEST(PastedColumn, RowsAsTheKeysWouldAddThem) {
    struct Case {
        const char* what;
        const char* text;
        bool comma;
        const char* setup;
        const char* rows;
    };
    const Case cases[] = {
        {"one amount a line", "-1000\n300\n300\r\n", false, "toggleSimpleComplex", "0 -1000; 1 300; 2 300"},
        {"N is the repeat count no more", "-1000\n300", false, "toggleSimpleComplex 4 setN", "0 -1000; 1 300"},
        {"after rows already there", "5\n6", false, "toggleSimpleComplex 7 addCashFlow", "0 7; 1 5; 2 6"},
        {"years and amounts with a header", "Year\tAmount\n2024\t-500\n2026\t550.5\n", false, "toggleSimpleComplex",
         "2024 -500; 2026 550.5"},
        {"a decimal comma under a comma locale", "-2,5\n1.5\n\n3", true, "toggleSimpleComplex", "0 -2.5; 1 1.5; 2 3"},
        {"the minus sign of a typeset text", "\u22121\n+2", false, "toggleSimpleComplex", "0 -1; 1 2"},
        // As a spreadsheet in the locale reads them: grouping of three, and
        // the other sign alone as the decimal.
        {"grouped under English", "1,000\n2,5\n-1,234.5", false, "toggleSimpleComplex", "0 1000; 1 2.5; 2 -1234.5"},
        {"grouped under German", "1.000\n2.5\n-1.234,5", true, "toggleSimpleComplex", "0 1000; 1 2.5; 2 -1234.5"},
        {"tabs after the last column", "0\t-100\t\t\n1\t110\t\r\n", false, "toggleSimpleComplex", "0 -100; 1 110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pasted pasted = paste(c.text, c.comma, c.setup);
        ASSERT_TRUE(pasted.column.ok()) << static_cast<int>(pasted.column.refusal) << " at line " << pasted.column.line;
        EXPECT_EQ(pasted.rows, c.rows);
    }
}

TEST(PastedColumn, RefusedWholeWithTheLineAndTheReason) {
    struct Case {
        const char* text;
        bool comma;
        ColumnRefusal why;
        std::size_t line;
    };
    const Case cases[] = {
        {"100\n200\nabc\n", false, ColumnRefusal::NotAnAmount, 3},
        {"100\n12,34,5", false, ColumnRefusal::NotAnAmount, 2},
        // A first line with a number in it is a row, not a header dropped
        // without a word; nor is one with no word in it.
        {"n/a\t-10000\n1\t300", false, ColumnRefusal::NotAYear, 1},
        {"\uFF11\uFF12\n300", false, ColumnRefusal::NotAnAmount, 1},
        {"100\n1,00.5", false, ColumnRefusal::PointAndComma, 2},
        {"100\n1.00,5", true, ColumnRefusal::PointAndComma, 2},
        {"1234567890123\n1", false, ColumnRefusal::TooManyDigits, 1},
        {"2024.5\t100\n1", false, ColumnRefusal::NotAYear, 1},
        {"1\t2\t3\n4", false, ColumnRefusal::TooManyFields, 1},
        {"Year\tAmount\n", false, ColumnRefusal::NoRows, 0},
        {"1.2.3\n4", false, ColumnRefusal::NotAnAmount, 1},
        // A spreadsheet's empty cell keeps its column: the year is never
        // taken for the amount, nor an amount for a year.
        {"0\t-1000\n1\t\n2\t600\n3\t600", false, ColumnRefusal::NotAnAmount, 2},
        {"0\t-1000\n\t600", false, ColumnRefusal::NotAYear, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Pasted pasted = paste(c.text, c.comma);
        EXPECT_EQ(pasted.column.refusal, c.why);
        EXPECT_EQ(pasted.column.line, c.line);
        EXPECT_TRUE(pasted.column.presses.empty());
        EXPECT_EQ(pasted.rows, "") << "nothing added";
    }
    EXPECT_EQ(paste("1\n2", false, "toggleSimpleComplex 2 +").column.refusal, ColumnRefusal::Pending);
    const std::string tooMany = [] {
        std::string text;
        for (int k = 0; k < MAX_CASH_FLOW_ROWS; ++k) text += "1\n";
        return text;
    }();
    const PastedColumn full = keysForPastedColumn(tooMany, false, 1, false);
    EXPECT_EQ(full.refusal, ColumnRefusal::TooManyRows);
    EXPECT_EQ(full.line, static_cast<std::size_t>(MAX_CASH_FLOW_ROWS));
    EXPECT_TRUE(keysForPastedColumn(tooMany, false, 0, false).ok()) << "a full list fits";
}

TEST(PastedColumn, WhatLooksLikeAColumn) {
    EXPECT_TRUE(looksLikeColumn("1\n2"));
    EXPECT_TRUE(looksLikeColumn("2024\t100"));
    EXPECT_FALSE(looksLikeColumn("2 + 3\n"));
    EXPECT_FALSE(looksLikeColumn("12.5"));
}

}  // namespace
}  // namespace cambist
