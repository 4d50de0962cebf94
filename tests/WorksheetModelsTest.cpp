// The worksheets' models: what each shows, its totals, and every reason it
// gives for having no answer.
#include <gtest/gtest.h>

#include "CashFlowLists.h"

#include <cmath>
#include <vector>

#include "AmortizationSchedule.h"
#include "NpvProfileModel.h"
#include "NumberText.h"
#include "Tvm.h"
#include "TvmSolverModel.h"

namespace cambist {
namespace {

using Failure = SolvedRegister::Failure;

// Each case gives the registers and the register to solve, then expects its failure reason and its
// typed text, with an empty string wherever no text is offered. The last case shows a solved value
// that still has no typed text.
TEST(TvmSolverModel, EachRegisterOrWhyItHasNone) {
    struct Case {
        const char* what;
        TvmRegisters registers;
        TvmRegister which;
        Failure failure;
        const char* typed;
    };
    // In "a rate above 100 %", one period turns 100 into 300, so 100 (1 + i) = 300 and i = 200 %.
    const Case cases[] = {
        {"a loan's payment", {.n = 360, .iy = 0.5, .pv = 200000, .fv = 0}, TvmRegister::PMT, Failure::None, "-1199.10105031"},
        {"no payment over no periods", {.n = 0, .iy = 0.5, .pv = 200000, .fv = 0}, TvmRegister::PMT, Failure::NoSolution, ""},
        {"a payment below the interest never repays", {.iy = 5, .pv = 1000, .pmt = -50}, TvmRegister::N, Failure::NoSolution, ""},
        {"a rate above 100 %", {.n = 1, .pv = 100, .fv = -300}, TvmRegister::IY, Failure::None, "200"},
        {"no rate when only payments are made", {.n = 10, .pmt = -100}, TvmRegister::IY, Failure::NoRate, ""},
        {"a number of periods before the start", {.iy = 1, .pv = -1000, .pmt = -5, .fv = 0}, TvmRegister::N,
         Failure::BeforeTheStart, ""},
        {"a value no key could type", {.n = 1, .iy = 5, .pmt = 0, .fv = -1e300}, TvmRegister::PV, Failure::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh model per case means follow always sees new registers, so the assertion below
        // cannot trip on a value left by an earlier case.
        TvmSolverModel model;
        ASSERT_TRUE(model.follow(c.registers));
        const SolvedRegister& solved = model.solved(c.which);
        EXPECT_EQ(solved.failure, c.failure);
        // Only None and BeforeTheStart carry a value. Every other failure leaves value empty, so
        // it must not be dereferenced.
        EXPECT_EQ(solved.value.has_value(), c.failure == Failure::None || c.failure == Failure::BeforeTheStart);
        // BeforeTheStart keeps a value but offers no typed text, just like the failures that have
        // no value.
        EXPECT_EQ(solved.typed, c.typed);
    }
}

TEST(TvmSolverModel, FindsEveryRateOverTheWholeDomain) {
    struct Case {
        const char* what;
        TvmRegisters registers;
        const char* first;
        const char* second;  // "" when one rate balances
    };
    // These cases read as PV + PMT (v + ... + v^N) + FV v^N = 0 with v = 1 / (1 + i). For "two
    // rates", 100 - 270 v + 176 v^2 vanishes at v = 1/1.1 and 1/1.6, giving 10 % and 60 %. For
    // "exactly 0 %", 1200 - 12 x 100 = 0 at v = 1.
    const Case cases[] = {
        {"exactly 0 %", {.n = 12, .pv = 1200, .pmt = -100, .fv = 0}, "0", ""},
        {"a negative rate", {.n = 10, .pv = 1340.36514, .pmt = -100, .fv = 0}, "-5", ""},
        {"two rates", {.n = 2, .pv = 100, .pmt = -270, .fv = 446}, "10", "60"},
        {"a nominal annual rate under P/Y 12",
         {.n = 360, .pv = 75000, .pmt = -425.84, .fv = 0, .py = 12, .cy = 12}, "5.499963", ""},
        // 100 - 201 v + 101.0021 v^2 = 0 at v = 1 / 1.003 and 1 / 1.007.
        {"two rates closer than the sampling step", {.n = 2, .pv = 100, .pmt = -201, .fv = 302.0021}, "0.3", "0.7"},
        {"two rates, one of them 0 %", {.n = 2, .pv = 100, .pmt = -200.5, .fv = 301}, "0", "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TvmSolverModel model;
        // The changed-or-not result of follow is not needed here; each case starts from a fresh
        // model.
        model.follow(c.registers);
        const SolvedRegister& rate = model.solved(TvmRegister::IY);
        // Asserting None first makes the dereference of value on the next line valid.
        ASSERT_EQ(rate.failure, Failure::None);
        EXPECT_EQ(formatFloat(*rate.value), c.first);
        // An empty second means a single root, and then otherRate must be absent. In every
        // two-root case here, the solved IY is the lower rate.
        if (*c.second == '\0') {
            EXPECT_FALSE(model.otherRate().has_value());
        } else {
            ASSERT_TRUE(model.otherRate().has_value());
            EXPECT_EQ(formatFloat(*model.otherRate()->value), c.second);
        }
    }
}

TEST(TvmSolverModel, RegistersThatBalanceToTheShownDigitsShowNoResidue) {
    // The payment as computed: every register balances the others to the
    // six decimals shown, and each row shows it as stored.
    const TvmRegisters loan{.n = 360, .iy = 0.5, .pv = 200000, .pmt = 0, .fv = 0};
    TvmSolverModel model;
    // The payment comes straight from solvePMT, so the registers balance and no row shows a
    // residue.
    model.follow({.n = 360, .iy = 0.5, .pv = 200000, .pmt = *solvePMT(loan), .fv = 0});
    EXPECT_TRUE(model.balanced());
    EXPECT_EQ(formatFloat(*model.solved(TvmRegister::PV).value), "200000");
    // IY, typed as 0.5, shows as typed.
    EXPECT_EQ(model.solved(TvmRegister::IY).typed, "0.5");
    // The payment Use types, rounded to twelve digits, balances a PV that
    // differs from 200000 in the sixth decimal: that row shows it.
    model.follow({.n = 360, .iy = 0.5, .pv = 200000, .pmt = -1199.10105031, .fv = 0});
    EXPECT_FALSE(model.balanced());
    // The PV row reports the PV that balances the other registers, not the stored 200000.
    EXPECT_EQ(formatFloat(*model.solved(TvmRegister::PV).value), "200000.000001");
    // The PMT row keeps the text as entered, because the other rows already balance around it.
    EXPECT_EQ(model.solved(TvmRegister::PMT).typed, "-1199.10105031");
}

TEST(TvmSolverModel, AStoredValueStandsOnlyWhereItShowsAsTheBalancingOne) {
    // The typed FV is 0.002 off the balancing 265578608.547984: the row
    // shows the balancing value, and the other rows, which balance to
    // their six decimals, keep theirs.
    TvmSolverModel model;
    model.follow({.n = 289, .iy = 2.922, .pv = -18768.9, .pmt = -1335.54, .fv = 265578608.55});
    EXPECT_FALSE(model.balanced());
    // The value is the balancing FV, while the typed text on the next line is that value at twelve
    // significant digits, 265578608.548, not the stored .55.
    EXPECT_EQ(formatFloat(*model.solved(TvmRegister::FV).value), "265578608.547984");
    EXPECT_EQ(model.solved(TvmRegister::FV).typed, "265578608.548");
    // No rate balances a future value that every rate discounts to
    // nothing: the samples that underflowed to zero are no roots.
    model.follow({.n = 2000, .iy = 0, .pv = 0, .pmt = 0, .fv = 1000});
    EXPECT_EQ(model.solved(TvmRegister::IY).failure, Failure::NoRate);
    EXPECT_TRUE(model.solved(TvmRegister::IY).typed.empty());
    EXPECT_FALSE(model.otherRate().has_value());
}

TEST(TvmSolverModel, RegistersWithNoMoneyBalanceAtAnyRateAndOfferNone) {
    TvmSolverModel model;
    // Default registers carry no money, so both IY and N balance at any value and report AnyValue
    // rather than a number.
    model.follow({});
    EXPECT_EQ(model.solved(TvmRegister::IY).failure, Failure::AnyValue);
    EXPECT_TRUE(model.solved(TvmRegister::IY).typed.empty());
    EXPECT_EQ(model.solved(TvmRegister::N).failure, Failure::AnyValue);
    EXPECT_FALSE(model.otherRate().has_value());
    // PV still gets a value, which shows as 0.
    EXPECT_EQ(formatFloat(*model.solved(TvmRegister::PV).value), "0");
    // N 0 and FV = -PV: every rate balances, N has its answer.
    model.follow({.n = 0, .iy = 5, .pv = 100, .pmt = -7, .fv = -100});
    // With N 0, the payments never occur and PV + FV = 100 - 100 = 0 at any rate. The rate is
    // therefore AnyValue, while N itself solves.
    EXPECT_EQ(model.solved(TvmRegister::IY).failure, Failure::AnyValue);
    EXPECT_EQ(model.solved(TvmRegister::N).failure, Failure::None);
}

// follow returns true only when the registers differ from the last ones it followed, which tells
// the caller whether the results were recomputed.
TEST(TvmSolverModel, SolvesAgainOnlyWhenTheRegistersChange) {
    TvmSolverModel model;
    const TvmRegisters r{.n = 10, .iy = 5, .pmt = -100};
    EXPECT_TRUE(model.follow(r));
    EXPECT_FALSE(model.follow(r));
    EXPECT_TRUE(model.follow({.n = 11, .iy = 5, .pmt = -100}));
}

TEST(AmortizationSchedule, TheTotalsRowSumsEveryPeriod) {
    AmortizationSchedule schedule;
    schedule.follow({.n = 12, .iy = 1, .pv = 1000, .pmt = -88.848789});
    ASSERT_EQ(schedule.periods(), 12);
    // rowCount is periods + 1, because the row after the last period is the totals row.
    ASSERT_EQ(schedule.rowCount(), 13);
    EXPECT_FALSE(schedule.isTotalsRow(11));
    ASSERT_TRUE(schedule.isTotalsRow(12));
    double payment = 0, interest = 0, principal = 0;
    // Rows are zero-based, so row k is period k + 1.
    for (int row = 0; row < 12; ++row) {
        const Amortization a = schedule.row(row);
        payment += a.payment;
        interest += a.interest;
        principal += a.principal;
    }
    const Amortization total = schedule.row(12);
    EXPECT_NEAR(total.payment, payment, 1e-9);
    EXPECT_NEAR(total.interest, interest, 1e-9);
    EXPECT_NEAR(total.principal, principal, 1e-9);
    // 12 payments of -88.848789 total -1066.185468.
    EXPECT_NEAR(total.payment, -88.848789 * 12, 1e-9);
    // The totals row's balance is the balance after the last period, not a sum of balances.
    EXPECT_NEAR(total.balance, schedule.row(11).balance, 1e-9) << "the balance after the last period";
    EXPECT_NEAR(total.principal, 1000 - total.balance, 1e-9);
}

TEST(AmortizationSchedule, ExactBalancesKeepTheirDigitsOverLongHorizons) {
    AmortizationSchedule schedule;
    // 40-digit values of PV + (PV i + PMT) ((1 + i)^k - 1) / i.
    schedule.follow({.n = 20000, .iy = 0.0366, .pv = 200000, .pmt = -100});
    // Row 0 is 200000 + (200000 x 0.000366 - 100) = 200000 + (73.2 - 100) = 199973.2. The payment
    // exceeds the interest, so the balance falls and later turns negative.
    EXPECT_EQ(formatFloat(schedule.row(0).balance), "199973.2");
    EXPECT_EQ(formatFloat(schedule.row(9999).balance), "-2570455.812586");
    EXPECT_EQ(formatFloat(schedule.row(19999).balance), "-110162019.829386");
    // An interest-only loan keeps its balance however long it runs.
    schedule.follow({.n = 100000, .iy = 0.5, .pv = 1000, .pmt = -5});
    EXPECT_EQ(schedule.row(99999).balance, 1000);
    EXPECT_EQ(schedule.row(99999).interest, 5);
}

TEST(AmortizationSchedule, PaymentsInAdvanceMakeTheFirstAllPrincipal) {
    AmortizationSchedule schedule;
    schedule.follow({.n = 12, .iy = 1, .pv = 1000, .pmt = -87.969098, .timing = PaymentTiming::Begin});
    const Amortization first = schedule.row(0);
    // With payments at the start of the period, the first payment comes before any interest
    // accrues, so all of it is principal.
    EXPECT_EQ(first.interest, 0);
    EXPECT_EQ(first.principal, 87.969098);
    // Period 2's interest is charged on the 1000 - 87.969098 = 912.030902 left after the first
    // payment, at 1 %.
    EXPECT_NEAR(schedule.row(1).interest, (1000 - 87.969098) * 0.01, 1e-9);
    EXPECT_NEAR(schedule.row(11).balance, 0, 1e-4);
}

TEST(AmortizationSchedule, RoundedToTheCentAsTheStatementOfABank) {
    // The BA II PLUS guidebook's 75,000 mortgage at 5.5 % (P/Y 12): the
    // payment rounds to 425.84; the first month's interest is
    // 75,000 x 0.055 / 12 = 343.75, so 82.09 of principal leaves 74,917.91.
    AmortizationSchedule schedule;
    schedule.follow({.n = 360, .iy = 5.5, .pv = 75000, .pmt = -425.841751, .fv = 0, .py = 12, .cy = 12});
    // setOptions switches the same registers to cent-rounded rows without calling follow again.
    schedule.setOptions({.roundToCents = true});
    const Amortization first = schedule.row(0);
    EXPECT_EQ(first.payment, -425.84);
    EXPECT_EQ(first.interest, 343.75);
    EXPECT_EQ(first.principal, 82.09);
    EXPECT_EQ(first.balance, 74917.91);
    // Each period's interest is the cent nearest to the balance before it
    // times the rate, and the last payment pays what is left.
    double balance = 75000;
    for (int row = 0; row < 360; ++row) {
        const Amortization a = schedule.row(row);
        // This tracks the rule row by row, starting from the rounded balance of the row before.
        ASSERT_EQ(a.interest, std::round(balance * 0.055 / 12 * 100) / 100) << row;
        balance = a.balance;
    }
    EXPECT_EQ(schedule.row(359).balance, 0);
    // The last payment differs from -425.84 because it pays off exactly what remains.
    EXPECT_NE(schedule.row(359).payment, -425.84);
    const Amortization total = schedule.row(360);
    EXPECT_EQ(total.principal, 75000);
    // Payments are negative, so the total payment equals minus the sum of principal and interest.
    EXPECT_NEAR(total.payment, -(total.principal + total.interest), 1e-6);
}

TEST(AmortizationSchedule, ExtraPaymentsShortenTheLoanAndSayWhatTheySave) {
    AmortizationSchedule schedule;
    schedule.follow({.n = 360, .iy = 0.5, .pv = 200000, .pmt = -1199.10, .fv = 0});
    // Period k is row k - 1. The extra 200 starts at period 13, which is row 12, giving -1199.10 -
    // 200 = -1399.10. The lump sum falls in period 24, row 23, giving -1399.10 - 10000 =
    // -11399.10.
    schedule.setOptions({.roundToCents = true, .extraPerPeriod = 200, .extraFrom = 13, .lumpSums = {{24, 10000}}});
    ASSERT_TRUE(schedule.savings().has_value());
    EXPECT_LT(schedule.shownPeriods(), 360);
    // The periods saved are the 360 registered periods minus the shown periods, which end early.
    EXPECT_EQ(schedule.savings()->periods, 360 - schedule.shownPeriods());
    EXPECT_GT(schedule.savings()->interest, 0);
    EXPECT_EQ(schedule.row(11).payment, -1199.10) << "no extra before period 13";
    EXPECT_EQ(schedule.row(12).payment, -1399.10);
    EXPECT_EQ(schedule.row(23).payment, -11399.10);
    EXPECT_EQ(schedule.row(schedule.shownPeriods() - 1).balance, 0);
    EXPECT_GT(schedule.row(schedule.shownPeriods() - 1).payment, -1399.10) << "the last pays only what is left";
    // The totals row follows the last shown period, not period 360.
    EXPECT_TRUE(schedule.isTotalsRow(schedule.shownPeriods()));
}

TEST(AmortizationSchedule, AStatementThatOverflowsShowsNoRows) {
    // A payment below the interest: the balance doubles each period and
    // passes the doubles' range long before period 2000.
    AmortizationSchedule schedule;
    // At 100 % with a payment of 1, the balance roughly doubles each period. A balance of 1000 x
    // 2^k passes the doubles' limit of about 1.8e308 near k = 1014.
    schedule.follow({.n = 2000, .iy = 100, .pv = 1000, .pmt = -1});
    EXPECT_FALSE(schedule.overflowPeriod().has_value()) << "the exact schedule is computed in closed form";
    schedule.setOptions({.roundToCents = true});
    ASSERT_TRUE(schedule.overflowPeriod().has_value());
    EXPECT_GT(*schedule.overflowPeriod(), 1000);
    // Once rounding overflows, the schedule offers no rows and no range at all.
    EXPECT_EQ(schedule.rowCount(), 0);
    EXPECT_FALSE(schedule.range(1, 1).has_value());
    // Empty options return to the closed-form schedule, and the overflow period clears.
    schedule.setOptions({});
    EXPECT_FALSE(schedule.overflowPeriod().has_value());
}

TEST(AmortizationSchedule, NoScheduleForPeriodsItCannotShow) {
    // Zero, a fraction below one, a negative N, NaN, infinity and 1,000,001 periods all yield a
    // schedule with no periods.
    for (const double n : {0.0, 0.5, -3.0, 1'000'001.0, std::nan(""), double(INFINITY)}) {
        SCOPED_TRACE(n);
        AmortizationSchedule schedule;
        schedule.follow({.n = n, .iy = 1, .pv = 1000, .pmt = -100});
        EXPECT_EQ(schedule.periods(), 0);
        EXPECT_EQ(schedule.rowCount(), 0);
        EXPECT_FALSE(schedule.range(1, 1).has_value());
    }
    AmortizationSchedule schedule;
    schedule.follow({.n = 12.9, .iy = 1, .pv = 1000, .pmt = -100});
    EXPECT_EQ(schedule.periods(), 12) << "whole periods of N";
    // range takes one-based, inclusive periods with first ≤ last ≤ periods, so these three are
    // rejected and 1 to 12 is accepted.
    EXPECT_FALSE(schedule.range(3, 2).has_value());
    EXPECT_FALSE(schedule.range(0, 2).has_value());
    EXPECT_FALSE(schedule.range(1, 13).has_value());
    EXPECT_TRUE(schedule.range(1, 12).has_value());
    // An N of 12.9 again counts as the same registers, so follow reports no change.
    EXPECT_FALSE(schedule.follow({.n = 12.9, .iy = 1, .pv = 1000, .pmt = -100})) << "the same registers";
}

TEST(NpvProfileModel, WhatTheRootsSayOfTheIrrKey) {
    struct Case {
        const char* what;
        std::vector<CashFlowEntry> list;
        std::size_t roots;
        bool irr;
        std::optional<std::size_t> irrRoot;
        bool outside;
    };
    // Entries are given as {year, amount}. For "roots outside the key's range", the roots at -20 %
    // and 150 % both lie in the drawn range of -50 to 200, yet the IRR key gets no value. irrRoot
    // indexes into profile.roots.
    const Case cases[] = {
        {"one root, the key's", flows({{0, -100}, {1, 150}}), 1, true, 0, false},
        {"two roots, the key finds the higher", flows({{0, -100}, {1, 270}, {2, -176}}), 2, true, 1, false},
        {"roots outside the key's range", flows({{0, -100}, {1, 330}, {2, -200}}), 2, false, std::nullopt, true},
        {"no root", flows({{-1, 100}}), 0, false, std::nullopt, false},
        {"calendar years", flows({{2024, -1000}, {2025, 1100}}), 1, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NpvProfileResult result = computeNpvProfile({c.list, -50, 200});
        EXPECT_FALSE(result.emptyList);
        EXPECT_EQ(result.profile.roots.size(), c.roots);
        EXPECT_EQ(result.irr.has_value(), c.irr);
        EXPECT_EQ(result.irrRoot, c.irrRoot);
        EXPECT_EQ(result.rootOutsideKeyRange, c.outside);
        // The curve has one sample at each end plus one at each step between them.
        EXPECT_EQ(result.profile.rates.size(), std::size_t{NpvProfileResult::kSteps + 1});
        for (const double value : result.profile.values) EXPECT_FALSE(std::isinf(value));
    }
    EXPECT_TRUE(computeNpvProfile({}).emptyList);
}

// The curve of a list at calendar years is its NPV to the earliest year, so
// it stays in range, and it agrees with the NPV to year 0 times (1+i)^2024.
TEST(NpvProfileModel, TheCurveIsDiscountedToTheEarliestYear) {
    const auto list = flows({{2024, -1000}, {2025, 300}, {2026, 300}, {2027, 300}, {2028, 300}});
    // The list starts in year 2024, so the curve is discounted to 2024. The equivalent list
    // shifted to years 0 through 4 must give the same value at every 50th sample.
    const NpvProfileResult result = computeNpvProfile({list, 0, 20});
    const auto shiftedToZero = flows({{0, -1000}, {1, 300}, {2, 300}, {3, 300}, {4, 300}});
    for (std::size_t k = 0; k < result.profile.rates.size(); k += 50) {
        EXPECT_NEAR(result.profile.values[k], netPresentValue(shiftedToZero, result.profile.rates[k]), 1e-9);
    }
}

}  // namespace
}  // namespace cambist
