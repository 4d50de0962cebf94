// Time value of money, the cash-flow list, NPV and IRR.
#include <gtest/gtest.h>

#include "CashFlowLists.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KeySequence.h"
#include "NumberText.h"
#include "Amortization.h"
#include "CashFlows.h"
#include "Tvm.h"
#include "YearCounter.h"

namespace cambist {
namespace {

using testing::type;

// The failure tables feed this NaN into each solver input in turn, and each such call must report
// no value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- The solvers, called directly ----------------------------------------

TEST(TimeValueSolvers, WorkedExamples) {
    // Ten payments of -100 at 5 % per period discount to 772.17; formatFloat shows up to six
    // decimals and drops trailing zeros, as "2886.68388" further down shows.
    EXPECT_EQ(formatFloat(solvePV({.n = 10, .iy = 5, .pmt = -100, .fv = 0})), "772.173493");
    EXPECT_NEAR(solvePV({.n = 10, .iy = 5, .pmt = -100, .fv = 0}), 772.1734929184809, 1e-9);
    EXPECT_EQ(formatFloat(solveFV({.n = 10, .iy = 5, .pv = -1000, .pmt = 0})), "1628.894627");
    // With both PV and PMT set, FV is the sum of the two single-part cases beside it: 1628.894627
    // + 1257.789254 comes to 2886.68388.
    EXPECT_EQ(formatFloat(solveFV({.n = 10, .iy = 5, .pv = -1000, .pmt = -100})), "2886.68388");
    EXPECT_EQ(formatFloat(solveFV({.n = 10, .iy = 5, .pv = 0, .pmt = -100})), "1257.789254");
    // A coupon of 50 on 1000 at 5 % balances exactly, so PV is -1000 under the sign convention
    // where money in and money out have opposite signs.
    EXPECT_EQ(formatFloat(solvePV({.n = 10, .iy = 5, .pmt = 50, .fv = 1000})), "-1000");
    // At a zero rate, PV is -(pmt * n + fv) = -(-100 * 10 + 0) = 1000; negative zero must take the
    // same branch as zero.
    EXPECT_EQ(solvePV({.n = 10, .iy = 0, .pmt = -100, .fv = 0}), 1000);
    EXPECT_EQ(solvePV({.n = 10, .iy = -0.0, .pmt = -100, .fv = 0}), 1000);
    // At a zero rate, FV is -(pv + pmt * n) = -(-1000 - 1000) = 2000.
    EXPECT_EQ(solveFV({.n = 10, .iy = 0, .pv = -1000, .pmt = -100}), 2000);
    // A fractional N is accepted and gives a value between those for 2 and 3 periods.
    EXPECT_EQ(formatFloat(solvePV({.n = 2.5, .iy = 5, .pmt = -100, .fv = 0})), "229.659732");
    EXPECT_EQ(solvePV({.n = 0, .iy = 5, .pmt = -100, .fv = 250}), -250);  // N 0: PV = -FV at every rate
    EXPECT_EQ(solveFV({.n = 0, .iy = 5, .pv = 250, .pmt = -100}), -250);
    EXPECT_EQ(formatFloat(solvePV({.n = 10, .iy = 5, .pmt = 0, .fv = 0})), "0");
}

TEST(TimeValueSolvers, ZeroRateUsesOneFusedMultiplyAdd) {
    // pmt * n + fv rounded once differs from two roundings for these values.
    const double pmt = 0.1, n = 3, fv = -0.30000000000000004;
    // With separate roundings, 0.1 * 3 rounds to 0.30000000000000004 and the sum cancels to zero;
    // the fused form keeps the residue of the exact product, so the two results differ.
    EXPECT_EQ(solvePV({.n = n, .iy = 0, .pmt = pmt, .fv = fv}), -std::fma(pmt, n, fv));
    EXPECT_NE(solvePV({.n = n, .iy = 0, .pmt = pmt, .fv = fv}), -(pmt * n + fv));
}

TEST(TimeValueSolvers, RateSearch) {
    // Solving for the rate from the PV found at 5 % must return exactly 5, not a nearby value.
    EXPECT_EQ(formatFloat(*solveIY({.n = 10, .pv = solvePV({.n = 10, .iy = 5, .pmt = -100, .fv = 0}), .pmt = -100, .fv = 0})), "5");
    // A PV rounded to the cent moves the rate found slightly off 5.
    EXPECT_EQ(formatFloat(*solveIY({.n = 10, .pv = 772.17, .pmt = -100, .fv = 0})), "5.000093");
    EXPECT_EQ(formatFloat(*solveIY({.n = 12, .pv = 1000, .pmt = -100, .fv = 0})), "2.922854");
    EXPECT_EQ(formatFloat(*solveIY({.n = 2, .pv = 100, .pmt = -270, .fv = 446})), "60");  // the upper of 10 and 60
    EXPECT_EQ(*solveIY({.n = 0, .pv = 100, .pmt = 0, .fv = -100}), 50);                   // found in the first step
}

TEST(TimeValueSolvers, RateSearchFailures) {
    // The search accepts only a rate strictly between 0 and 100: the cases at exactly 0 and
    // exactly 100 fail just like those below 0 and above 100, and any NaN input also yields no
    // value.
    struct Case { const char* what; double pv, n, pmt, fv; };
    const Case cases[] = {
        {"PV and FV both near zero", 5e-11, 10, -100, -5e-11},
        {"no rate in range balances", 0.5, 10, -100, 0.5},
        {"rate below zero", 1340.36514, 10, -100, 0},
        {"rate above 100", 100, 1, 0, -300},
        {"rate exactly zero", 1000, 10, -100, 0},
        {"rate exactly 100", 100, 1, 0, -200},
        {"N 0 and PV other than -FV", 100, 0, 0, -90},
        {"NaN PV", kNaN, 10, -100, 0},
        {"NaN N", 100, kNaN, -100, 0},
        {"NaN PMT", 100, 10, kNaN, 0},
        {"NaN FV", 100, 10, -100, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(solveIY({.n = c.n, .pv = c.pv, .pmt = c.pmt, .fv = c.fv}).has_value());
    }
}

// NPV at 10 % leaves year 0 undiscounted; in the fourth list two rows share year 1 and both count:
// -200 / 1.1 + 230 / 1.21 = 8.264463.
TEST(CashFlowSolvers, NetPresentValueAndInternalRateOfReturn) {
    struct Case { std::vector<CashFlowEntry> list; const char* npvAt10; const char* irr; };
    // The third list balances at both 10 % and 60 %, so its NPV at 10 % is 0 while the IRR
    // reported is 60; an empty list gives 0 for both.
    const Case cases[] = {
        {flows({{0, -100}, {1, 60}, {2, 60}}), "4.132231", "13.066239"},
        {flows({{0, -100}, {1, 150}}), "36.363636", "50"},
        {flows({{0, -100}, {1, 270}, {2, -176}}), "0", "60"},
        {flows({{1, -100}, {1, -100}, {2, 230}}), "8.264463", "15"},
        {flows({{0, -100}, {1, 100}}), "-9.090909", "0"},
        {flows({}), "0", "0"},
        {flows({{0, -1000}, {1, 300}, {2, 300}, {3, 300}, {4, 300}}), "-49.040366", "7.713847"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.irr);
        EXPECT_EQ(formatFloat(netPresentValue(c.list, 10)), c.npvAt10);
        const auto irr = internalRate(c.list);
        ASSERT_TRUE(irr.has_value());
        EXPECT_EQ(formatFloat(*irr), c.irr);
    }
    EXPECT_EQ(*internalRate(flows({{0, -100}, {1, 150}})), 50) << "exact in the first step";
    EXPECT_DOUBLE_EQ(netPresentValue(flows({{-1, 100}}), 10), 110) << "a negative year compounds forward";
}

// The list of -100, 230, -132 balances at 10 % and at 20 %, both below 50, and it fails, whereas
// the 10 % and 60 % list above succeeds.
TEST(CashFlowSolvers, IrrFailures) {
    struct Case { const char* what; std::vector<CashFlowEntry> list; };
    const Case cases[] = {
        {"one sign only", flows({{0, 100}, {1, 50}})},
        {"negative year only", flows({{-1, 100}})},
        {"rate below zero", flows({{0, -100}, {1, 90}})},
        {"rate above 100", flows({{0, -100}, {1, 250}})},
        {"rate exactly 100", flows({{0, -100}, {1, 200}})},
        {"two rates in one half", flows({{0, -100}, {1, 230}, {2, -132}})},
        {"NaN amount", flows({{0, -100}, {1, kNaN}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(internalRate(c.list).has_value());
    }
}

// nextYear wraps INT_MAX to INT_MIN; yearFromValue rounds half up (2.5 to 3, -2.5 to -2, -2.6 to
// -3) and clamps to the int range, with NaN going to INT_MIN and infinity to INT_MAX.
TEST(YearCounter, WrapsAndClampsWithoutOverflow) {
    EXPECT_EQ(nextYear(2147483647), -2147483647 - 1);
    EXPECT_EQ(nextYear(-1), 0);
    EXPECT_EQ(yearFromValue(2.5), 3);
    EXPECT_EQ(yearFromValue(-2.5), -2);
    EXPECT_EQ(yearFromValue(-2.6), -3);
    EXPECT_EQ(yearFromValue(3e9), 2147483647);
    EXPECT_EQ(yearFromValue(-3e9), -2147483647 - 1);
    EXPECT_EQ(yearFromValue(2147483646.6), 2147483647);
    EXPECT_EQ(yearFromValue(kNaN), -2147483647 - 1);
    EXPECT_EQ(yearFromValue(std::numeric_limits<double>::infinity()), 2147483647);
}

// ---- The keys --------------------------------------------------------------

TEST(TimeValueKeys, WorkedExamplesThroughTheKeys) {
    // The same values as the direct solver calls, entered through the register keys; a computed
    // value appears on its register's display, and the error case is a rate of exactly zero.
    const testing::DisplayCase cases[] = {
        {"10 setN 5 setIY 100 negate setPMT 0 setFV calcPV", Display::PV, "772.173493"},
        {"10 setN 5 setIY 100 negate setPMT 0 setFV calcPV calcIY", Display::IY, "5"},
        {"10 setN 772.17 setPV 100 negate setPMT 0 setFV calcIY", Display::IY, "5.000093"},
        {"1000 negate setPV 10 setN 5 setIY 0 setPMT calcFV", Display::FV, "1628.894627"},
        {"1000 negate setPV 10 setN 5 setIY 100 negate setPMT calcFV", Display::FV, "2886.68388"},
        {"0 setPV 10 setN 5 setIY 100 negate setPMT calcFV", Display::FV, "1257.789254"},
        {"10 setN 5 setIY 50 setPMT 1000 setFV calcPV", Display::PV, "-1000"},
        {"10 setN 0 setIY 100 negate setPMT 0 setFV calcPV", Display::Main, "1000"},
        {"1000 negate setPV 10 setN 0 setIY 100 negate setPMT calcFV", Display::FV, "2000"},
        {"1000 setPV 12 setN 100 negate setPMT 0 setFV calcIY", Display::IY, "2.922854"},
        {"100 setPV 2 setN 270 negate setPMT 446 setFV calcIY", Display::Main, "60"},
        {"2.5 setN 5 setIY 100 negate setPMT 0 setFV calcPV", Display::PV, "229.659732"},
        {"2 + 3 setPMT", Display::PMT, "5"},
        {"1000 setPV 10 setN 100 negate setPMT 0 setFV calcIY", Display::Main, "- E -"},
    };
    for (const testing::DisplayCase& c : cases) {
        SCOPED_TRACE(c.keys);
        RecordedCalculator calculator;
        type(calculator, c.keys);
        EXPECT_EQ(calculator.text(c.display), c.text);
    }
}

// A failed rate search writes 0 into IY and leaves PV alone; clearFinance then zeroes the
// registers but does not leave the error state.
TEST(TimeValueKeys, FailedRateSearchStoresZeroAndShowsTheError) {
    RecordedCalculator calculator;
    type(calculator, "7 setIY 100 setPV 1 setN 0 setPMT 300 negate setFV calcIY");
    EXPECT_EQ(calculator.text(Display::Main), "- E -");
    EXPECT_EQ(calculator.text(Display::IY), "0");
    EXPECT_EQ(calculator.text(Display::PV), "100");
    type(calculator, "clearFinance");
    EXPECT_EQ(calculator.text(Display::PV), "0");
    EXPECT_EQ(calculator.text(Display::Main), "- E -") << "clearing the registers keeps the error";
}

// calcPV puts 1000 in Main as the current entry while "2 +" stays pending, so "=" gives 2 + 1000 =
// 1002.
TEST(TimeValueKeys, CalcKeysLeaveThePendingExpression) {
    RecordedCalculator calculator;
    type(calculator, "10 setN 0 setIY 100 negate setPMT 0 setFV 2 + calcPV");
    EXPECT_EQ(calculator.text(Display::Main), "1000");
    type(calculator, "=");
    EXPECT_EQ(calculator.text(Display::Main), "1002");
}

// -1000 is appended at year 0 and Year advances to 1; N is reset to 1 after each append, and "4
// setN" appends four rows of 300 at years 1 to 4.
TEST(CashFlowKeys, WorkedExample) {
    RecordedCalculator calculator;
    type(calculator, "toggleSimpleComplex clearFinance 1000 negate addCashFlow");
    EXPECT_EQ(calculator.text(Display::Year), "1");
    EXPECT_EQ(calculator.text(Display::N), "1");
    type(calculator, "4 setN 300 addCashFlow");
    EXPECT_EQ(calculator.controller().cashFlows().size(), 5U);
    EXPECT_EQ(calculator.cell(4, "Year"), "4");
    EXPECT_EQ(calculator.cell(4, "Amount"), "300");
    EXPECT_EQ(calculator.text(Display::Year), "5");
    // With the list in cash-flow mode, calcPV gives the NPV: -1000 + 300 * 3.5459505 = 63.785151
    // at 5 %.
    type(calculator, "5 setIY calcPV");
    EXPECT_EQ(calculator.text(Display::PV), "63.785151");
    type(calculator, "calcIY");
    EXPECT_EQ(calculator.text(Display::IY), "7.713847");
    // Deleting the last row does not rewind Year, so the next row is stamped 5, not 4.
    type(calculator, "delCashFlow");
    EXPECT_EQ(calculator.controller().cashFlows().size(), 4U);
    EXPECT_EQ(calculator.text(Display::Year), "5");
    type(calculator, "300 addCashFlow");
    EXPECT_EQ(calculator.cell(4, "Year"), "5");
}

TEST(CashFlowKeys, RepeatCountRoundsHalfUp) {
    struct Case { const char* count; std::size_t rows; };
    // N rounds half up, and a count that rounds to 0 still appends one row (0, 0.4, -0.4 and -0.5
    // each give 1), while a count rounding below zero, or NaN from sqrt of -1, appends nothing.
    const Case cases[] = {{"0", 1}, {"0.4", 1}, {"0.4 negate", 1}, {"0.5 negate", 1},
                          {"1.5", 2}, {"2.5", 3}, {"0.6 negate", 0}, {"3 negate", 0},
                          {"1 negate sqrt", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        RecordedCalculator calculator;
        type(calculator, "toggleSimpleComplex");
        type(calculator, c.count);
        type(calculator, "setN 7 addCashFlow");
        EXPECT_EQ(calculator.controller().cashFlows().size(), c.rows);
        EXPECT_EQ(calculator.text(Display::Year), std::to_string(c.rows));
        EXPECT_EQ(calculator.text(Display::N), "1");
        EXPECT_EQ(calculator.text(Display::Main), "7");
    }
}

// setY rounds and clamps as yearFromValue does; appending at INT_MAX stamps that year and wraps
// the counter to INT_MIN.
TEST(CashFlowKeys, YearCounter) {
    RecordedCalculator calculator;
    type(calculator, "toggleSimpleComplex 2.5 setY");
    EXPECT_EQ(calculator.text(Display::Year), "3");
    EXPECT_EQ(calculator.text(Display::N), "1");
    type(calculator, "2.5 negate setY");
    EXPECT_EQ(calculator.text(Display::Year), "-2");
    type(calculator, "3 thousand thousand thousand setY");
    EXPECT_EQ(calculator.text(Display::Year), "2147483647");
    type(calculator, "1 addCashFlow");
    EXPECT_EQ(calculator.cell(0, "Year"), "2147483647");
    EXPECT_EQ(calculator.text(Display::Year), "-2147483648");
    type(calculator, "1 negate sqrt setY");
    EXPECT_EQ(calculator.text(Display::Year), "-2147483648");

    RecordedCalculator deleted;
    type(deleted, "toggleSimpleComplex 1 addCashFlow 2 addCashFlow delCashFlow 3 addCashFlow");
    EXPECT_EQ(deleted.cell(1, "Year"), "2");
}

// On an empty list, delCashFlow beeps, while calcPV and calcIY both give 0; a pending "100 + 50"
// is evaluated before it is appended as 150.
TEST(CashFlowKeys, ListEdges) {
    RecordedCalculator calculator;
    type(calculator, "toggleSimpleComplex delCashFlow");
    EXPECT_EQ(calculator.beeps(), 1);
    type(calculator, "calcPV");
    EXPECT_EQ(calculator.text(Display::PV), "0");
    type(calculator, "calcIY");
    EXPECT_EQ(calculator.text(Display::Main), "0");
    EXPECT_EQ(calculator.controller().entryState(), STATE_RESULT);
    type(calculator, "100 + 50 addCashFlow");
    EXPECT_EQ(calculator.cell(0, "Amount"), "150");
    type(calculator, "100 addCashFlow calcIY");
    EXPECT_EQ(calculator.text(Display::Main), "- E -") << "flows of one sign";
    // In the error state, delCashFlow and the toggles still work and "- E -" stays; addCashFlow is
    // gated and gives the second beep.
    type(calculator, "delCashFlow toggleSimpleComplex toggleSimpleComplex");
    EXPECT_EQ(calculator.controller().cashFlows().size(), 1U) << "work in the error state";
    EXPECT_EQ(calculator.text(Display::Main), "- E -");
    type(calculator, "addCashFlow");
    EXPECT_EQ(calculator.beeps(), 2);
}

TEST(CashFlowKeys, DivisionErrorStillAppends) {
    RecordedCalculator calculator;
    // The division by zero shows the error, yet the row is still appended with 2, the value the
    // test expects in its Amount cell.
    type(calculator, "toggleSimpleComplex 2 + 5 / 0 addCashFlow");
    EXPECT_EQ(calculator.text(Display::Main), "- E -");
    EXPECT_EQ(calculator.cell(0, "Amount"), "2");
}

TEST(CashFlowKeys, TheListIsBounded) {
    RecordedCalculator calculator;
    type(calculator, "toggleSimpleComplex");
    // Fills the list to one short of MAX_CASH_FLOW_ROWS, so a request for two more rows would pass
    // the bound.
    type(calculator, std::to_string(MAX_CASH_FLOW_ROWS - 1) + " setN 5 addCashFlow");
    EXPECT_EQ(calculator.controller().cashFlows().size(), static_cast<std::size_t>(MAX_CASH_FLOW_ROWS - 1));

    // Two more rows would pass the bound: refused, with the expression pending.
    type(calculator, "2 setN 4 + 3");
    const long beeps = calculator.beeps();
    // A refused request appends none of its rows: it beeps, leaves N at 2 and leaves "4 + 3"
    // unevaluated, with its one operator still pending.
    type(calculator, "addCashFlow");
    EXPECT_EQ(calculator.beeps(), beeps + 1);
    EXPECT_EQ(calculator.controller().cashFlows().size(), static_cast<std::size_t>(MAX_CASH_FLOW_ROWS - 1));
    EXPECT_EQ(calculator.text(Display::N), "2");
    EXPECT_EQ(calculator.controller().pendingOperators().size(), 1U);

    // After allClear, one row fills the list exactly, and the next append beeps.
    type(calculator, "allClear 1 setN 8 addCashFlow");
    EXPECT_EQ(calculator.controller().cashFlows().size(), static_cast<std::size_t>(MAX_CASH_FLOW_ROWS));
    type(calculator, "8 addCashFlow");
    EXPECT_EQ(calculator.beeps(), beeps + 2);

    RecordedCalculator huge;
    // A count of one billion is refused outright: no row is appended and there is one beep.
    type(huge, "toggleSimpleComplex 1 thousand thousand thousand setN addCashFlow");
    EXPECT_TRUE(huge.controller().cashFlows().empty());
    EXPECT_EQ(huge.beeps(), 1);
}

// Toggling twice restores the whole report, so the toggle touches no list, register or pending
// expression.
TEST(CashFlowKeys, ToggleChangesOnlyTheMode) {
    RecordedCalculator calculator;
    type(calculator, "toggleSimpleComplex 5 addCashFlow 3 setIY 4 + 2");
    const std::string before = calculator.report();
    type(calculator, "toggleSimpleComplex toggleSimpleComplex");
    EXPECT_EQ(calculator.report(), before);
}

}  // namespace
}  // namespace cambist
