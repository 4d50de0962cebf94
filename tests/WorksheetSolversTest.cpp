// The worksheets' solvers: payment and number of periods against qalc
// (Qalculate! 4.5.1, its pmt and nper functions, which follow the
// spreadsheet convention this calculator shares), the amortization of a
// loan, and the roots of an NPV profile.
#include <gtest/gtest.h>

#include "CashFlowLists.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "NumberText.h"
#include "Amortization.h"
#include "CashFlows.h"
#include "NpvProfileModel.h"
#include "Tvm.h"

namespace cambist {
namespace {

TEST(WorksheetSolvers, PaymentAgainstQalc) {
    struct Case { double pv, n, fv, iy; const char* qalc; };
    // qalc: pmt(rate, nper, pv, fv)
    const Case cases[] = {
        {200000, 360, 0, 0.5, "-1199.101050"},       // pmt(0.5%, 360, 200000)
        {-1000, 10, 2000, 5, "-29.504575"},          // pmt(5%, 10, -1000, 2000)
        {1000, 12.5, 0, 1, "-85.502959"},            // pmt(1%, 12.5, 1000): fractional N
        {1000, -10, 0, 5, "79.504575"},              // pmt(5%, -10, 1000): negative N
        {250000, 30, -50000, 7.25, "-20148.923802"}, // pmt(7.25%, 30, 250000, -50000)
        {1000, 10, 0, 0, "-100"},                    // zero rate: -(PV + FV) / N (qalc divides 0 by 0)
        {1000, 4, -200, 0, "-200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qalc);
        const auto pmt = solvePMT({.n = c.n, .iy = c.iy, .pv = c.pv, .fv = c.fv});
        ASSERT_TRUE(pmt.has_value());
        EXPECT_NEAR(*pmt, std::stod(c.qalc), 5e-7);
        EXPECT_EQ(formatFloat(*pmt), formatFloat(std::stod(c.qalc)));
    }
    EXPECT_FALSE(solvePMT({.n = 0, .iy = 5, .pv = 1000, .fv = 0}).has_value()) << "no payment spreads over no periods";
}

TEST(WorksheetSolvers, PeriodsAgainstQalc) {
    struct Case { double pv, pmt, fv, iy; double qalc; };
    // qalc: nper(rate, pmt, pv, fv)
    const Case cases[] = {
        {200000, -1199.10105, 0, 0.5, 360.0000003},  // nper(0.5%, -1199.10105, 200000)
        {772.173493, -100, 0, 5, 10.00000000},       // nper(5%, -100, 772.173493)
        {1000, -100, 0, 5, 14.20669908},             // nper(5%, -100, 1000): fractional
        {-1000, 100, 0, 5, 14.20669908},
        {-1000, -50, 5000, 2, 38.48681494},          // nper(2%, -50, -1000, 5000)
        {-1000, 0, 2000, 1, 69.66071689},            // nper(1%, 0, -1000, 2000)
        {1000, 100, 0, 5, -8.310386223},             // nper(5%, 100, 1000): negative N
        {1000, -100, 0, 0, 10},                      // zero rate: -(PV + FV) / PMT
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qalc);
        const auto n = solveN({.iy = c.iy, .pv = c.pv, .pmt = c.pmt, .fv = c.fv});
        ASSERT_TRUE(n.has_value());
        EXPECT_NEAR(*n, c.qalc, 5e-7);
    }
    // No N: the payment never covers the interest (qalc: ln of a negative
    // number or of a division by 0), and no payment at zero rate.
    EXPECT_FALSE(solveN({.iy = 5, .pv = 1000, .pmt = -50, .fv = 0}).has_value());
    EXPECT_FALSE(solveN({.iy = 5, .pv = 1000, .pmt = -40, .fv = 0}).has_value());
    EXPECT_FALSE(solveN({.iy = 0, .pv = 1000, .pmt = 0, .fv = 0}).has_value());
}

TEST(WorksheetSolvers, EverySolverBalancesTheRegisters) {
    const double pv = 200000, n = 360, iy = 0.5, fv = 0;
    const double pmt = *solvePMT({.n = n, .iy = iy, .pv = pv, .fv = fv});
    EXPECT_NEAR(solvePV({.n = n, .iy = iy, .pmt = pmt, .fv = fv}), pv, 1e-6);
    EXPECT_NEAR(*solveN({.iy = iy, .pv = pv, .pmt = pmt, .fv = fv}), n, 1e-9);
    EXPECT_NEAR(solveFV({.n = n, .iy = iy, .pv = pv, .pmt = pmt}), fv, 1e-6);
    EXPECT_NEAR(*solveIY({.n = n, .pv = pv, .pmt = pmt, .fv = fv}), iy, 1e-8);
}

TEST(Amortization, TheLoanOf200000Over360MonthsAtHalfAPercent) {
    const double pv = 200000, iy = 0.5;
    const double pmt = *solvePMT({.n = 360, .iy = iy, .pv = pv, .fv = 0});
    const Amortization first = amortize({.iy = iy, .pv = pv, .pmt = pmt}, 1, 1);
    EXPECT_EQ(formatFloat(std::round(first.payment * 100) / 100), "-1199.1");
    EXPECT_NEAR(first.interest, 1000.00, 0.005);
    EXPECT_NEAR(first.principal, 199.10, 0.005);
    EXPECT_NEAR(first.balance, 199800.90, 0.005);
    const Amortization last = amortize({.iy = iy, .pv = pv, .pmt = pmt}, 360, 360);
    EXPECT_NEAR(last.balance, 0, 0.01) << "the last balance agrees with FV 0";
    const Amortization all = amortize({.iy = iy, .pv = pv, .pmt = pmt}, 1, 360);
    EXPECT_NEAR(all.principal, 200000, 0.01);
    EXPECT_NEAR(all.interest, -pmt * 360 - 200000, 0.01);
    // A range is the sum of its periods.
    double interest = 0;
    for (int k = 13; k <= 24; ++k) interest += amortize({.iy = iy, .pv = pv, .pmt = pmt}, k, k).interest;
    EXPECT_NEAR(amortize({.iy = iy, .pv = pv, .pmt = pmt}, 13, 24).interest, interest, 1e-6);
    // With a balloon the last balance is what FV leaves owed.
    const double balloon = *solvePMT({.n = 360, .iy = iy, .pv = pv, .fv = -50000});
    EXPECT_NEAR(amortize({.iy = iy, .pv = pv, .pmt = balloon}, 1, 360).balance, 50000, 0.01);
    // At zero rate no interest is charged.
    EXPECT_NEAR(amortize({.iy = 0, .pv = 1200, .pmt = -100}, 1, 12).interest, 0, 1e-9);
}

TEST(NpvProfile, RootsOfTheListsOfTheCashFlowPart) {
    struct Case { std::vector<CashFlowEntry> list; std::vector<double> roots; };
    const Case cases[] = {
        {flows({{0, -1000}, {1, 300}, {2, 300}, {3, 300}, {4, 300}}), {7.713847295}},
        {flows({{0, -100}, {1, 60}, {2, 60}}), {13.066238629}},
        {flows({{0, -100}, {1, 150}}), {50}},
        {flows({{0, -100}, {1, 270}, {2, -176}}), {10, 60}},
        {flows({{1, -100}, {1, -100}, {2, 230}}), {15}},
        {flows({{0, -100}, {1, 90}}), {-10}},                      // below 0
        {flows({{0, -100}, {1, 250}}), {150}},                     // above 100
        {flows({{0, -100}, {1, 230}, {2, -132}}), {10, 20}},       // two in one half
        {flows({{0, -100}, {1, 330}, {2, -200}}), {-20, 150}},     // roots at -20 % and 150 %
        {flows({{-1, 100}}), {}},
        {flows({{2024, -1000}, {2025, 1100}}), {10}},              // calendar years
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        const std::vector<double> roots = npvProfile(c.list, -50, 200, 500).roots;
        ASSERT_EQ(roots.size(), c.roots.size());
        for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-7);
    }
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// The profile's samples (the NPV to the list's earliest year, summed year by
// year) and its roots, against tools/npv-reference.py: mpmath at 40 digits,
// run once, on the same doubles. A 60,000-row list over tiny, small, large
// and negative rates, and a list at calendar years with a gap.
TEST(NpvProfile, AgreesWithFortyDigitArithmetic) {
    std::vector<CashFlowEntry> longList{CashFlowEntry::withYear(0, -1000)};
    for (std::int32_t year = 1; year < 60000; ++year) longList.push_back(CashFlowEntry::withYear(year, 2000.0 / 59999.0));
    std::vector<CashFlowEntry> calendar{CashFlowEntry::withYear(2024, -1000)};
    for (std::int32_t year = 2025; year < 2035; ++year) calendar.push_back(CashFlowEntry::withYear(year, 150));
    calendar.push_back(CashFlowEntry::withYear(2042, 300));

    struct Case {
        const std::vector<CashFlowEntry>* list;
        double rate;
        double reference;
    };
    const Case cases[] = {
        {&longList, 1e-9, 999.99940000012013849},
        {&longList, 0.001, 503.96249719744208325},
        {&longList, 5, -999.33332222203703391},
        {&longList, 50, -999.93333222220370339},
        {&longList, 1000, -999.99666661111018517},
        {&longList, -0.001, 1740.3991584822566846},
        {&calendar, 1e-9, 799.99999986350000001},
        {&calendar, 0.001, 799.86350842955077095},
        {&calendar, 5, 282.91643583796685928},
        {&calendar, 50, -704.99946712937012477},
        {&calendar, 1000, -985.00000000057831488},
        {&calendar, -0.001, 800.13650843044927096},
        {&calendar, -60, 4367957504.301071167},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list->size() << " rows at " << c.rate << " %");
        // The first sample of a profile is at its lowest rate.
        const double value = npvProfile(*c.list, c.rate, c.rate + 1, 1).values.front();
        EXPECT_NEAR(value, c.reference, 1e-12 * std::max(1.0, std::fabs(c.reference)));
        if (std::fabs(c.reference) < 1e6) {
            EXPECT_EQ(formatFloat(value), formatFloat(c.reference)) << "the shown digits";
        }
    }
    const auto longRoots = npvProfile(longList, 0, 1, 400).roots;
    ASSERT_EQ(longRoots.size(), 1u);
    EXPECT_NEAR(longRoots[0], 0.0026560605542421328857, EPSILON) << "refined to the searches' width";
    const auto calendarRoots = npvProfile(calendar, 0, 20, 400).roots;
    ASSERT_EQ(calendarRoots.size(), 1u);
    EXPECT_NEAR(calendarRoots[0], 9.5076854594997680632, EPSILON);
    // Past the doubles (2.5^59999) there is no sample, and no root is made up.
    const NpvProfile far = npvProfile(longList, -60, -59, 1);
    EXPECT_TRUE(std::isnan(far.values.front()));
    EXPECT_TRUE(far.roots.empty());
}

// Two roots a tenth of a percent apart: (g - 1.1)(g - 1.101) / g^2 is the
// list 1, -2.201, 1.2111, with roots at exactly 10 % and 10.1 %. Samples
// finer than their distance find both.
TEST(NpvProfile, FindsRootsCloseTogether) {
    const auto list = flows({{0, 1}, {1, -2.201}, {2, 1.2111}});
    const auto roots = npvProfile(list, 9, 11, 400).roots;
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_NEAR(roots[0], 10, 1e-9);
    EXPECT_NEAR(roots[1], 10.1, 1e-9);
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// The sheet's own sampling (400 steps over -50 to 200 %, 0.625 % apart) and
// roots closer than a step: -100, 200.5, -100.5 is zero at 0 % and 0.5 %,
// and the verdict does not call the IRR key's 0 % a rate it cannot find.
TEST(NpvProfile, FindsEveryRootCloserThanTheSheetsStep) {
    NpvProfileInput input{flows({{0, -100}, {1, 200.5}, {2, -100.5}}), -50, 200};
    const NpvProfileResult result = computeNpvProfile(input);
    ASSERT_EQ(result.profile.roots.size(), 2u);
    EXPECT_EQ(result.profile.roots[0], 0);
    EXPECT_NEAR(result.profile.roots[1], 0.5, 1e-9);
    ASSERT_TRUE(result.irrRoot.has_value());
    EXPECT_EQ(*result.irrRoot, 0u);
    EXPECT_FALSE(result.rootOutsideKeyRange);
    // Two roots inside one step and away from every sample: 3.1 % and 3.3 %.
    const auto close = npvProfile(flows({{0, 1}, {1, -(1 / 1.031 + 1 / 1.033) * 1.031 * 1.033}, {2, 1.031 * 1.033}}), -50, 200, 400).roots;
    ASSERT_EQ(close.size(), 2u);
    EXPECT_NEAR(close[0], 3.1, 1e-8);
    EXPECT_NEAR(close[1], 3.3, 1e-8);
}

// Random lists built from up to six chosen roots: the amounts are the
// coefficients of prod (1 - (1 + r_k) v) in v = 1 / (1 + i), a polynomial
// whose roots are known exactly. The profile lists each of them.
TEST(NpvProfile, FindsTheRootsOfPolynomialsWithUpToSixRoots) {
    std::mt19937 random(19);
    for (int trial = 0; trial < 200; ++trial) {
        const int count = 1 + trial % 6;
        std::vector<double> rates;
        while (static_cast<int>(rates.size()) < count) {
            const double r = std::uniform_real_distribution<double>(-40, 150)(random);
            // Apart by at least 0.5 %, so the roots stay well-conditioned.
            if (std::all_of(rates.begin(), rates.end(), [r](double s) { return std::fabs(r - s) > 0.5; })) rates.push_back(r);
        }
        std::sort(rates.begin(), rates.end());
        std::vector<double> coefficients{1};
        for (const double r : rates) {
            std::vector<double> next(coefficients.size() + 1, 0);
            for (std::size_t k = 0; k < coefficients.size(); ++k) {
                next[k] += coefficients[k];
                next[k + 1] -= coefficients[k] * (1 + r / 100);
            }
            coefficients = next;
        }
        std::vector<CashFlowEntry> list;
        for (std::size_t t = 0; t < coefficients.size(); ++t) {
            list.push_back(CashFlowEntry::withYear(static_cast<std::int32_t>(t), coefficients[t]));
        }
        const std::vector<double> roots = npvProfile(list, -50, 200, 400).roots;
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ", " << count << " roots");
        ASSERT_EQ(roots.size(), rates.size());
        for (std::size_t k = 0; k < rates.size(); ++k) EXPECT_NEAR(roots[k], rates[k], 1e-6 * (1 + std::fabs(rates[k])));
    }
}

}  // namespace
}  // namespace cambist
