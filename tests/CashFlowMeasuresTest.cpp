// NFV, payback, discounted payback and MIRR against published examples.
#include <gtest/gtest.h>

#include "CashFlowLists.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "CashFlowMeasures.h"
#include "CashFlowMeasuresModel.h"
#include "CashFlows.h"

namespace cambist {
namespace {

double cents(double x) { return std::round(x * 100) / 100; }

// BA II PLUS PROFESSIONAL guidebook p.49: CF0 -7000, 3000, 4000, then 5000
// for four years, I 20 %, RI 20 %: NPV 7,266.44, NFV 21,697.47, PB 2.00,
// DPB 2.60, IRR 52.71, MOD 35.12.
TEST(CashFlowMeasures, TheProfessionalGuidebookExample) {
    const auto list = flows({{0, -7000}, {1, 3000}, {2, 4000}, {3, 5000}, {4, 5000}, {5, 5000}, {6, 5000}});
    EXPECT_EQ(cents(*presentValueAtStart(list, 20)), 7266.44);
    EXPECT_EQ(cents(*netFutureValue(list, 20)), 21697.47);
    const Payback plain = payback(list);
    ASSERT_EQ(plain.outcome, Payback::Outcome::Reached);
    EXPECT_EQ(cents(plain.periods), 2.00);
    const Payback discounted = payback(list, 20);
    ASSERT_EQ(discounted.outcome, Payback::Outcome::Reached);
    EXPECT_EQ(cents(discounted.periods), 2.60);
    EXPECT_EQ(cents(*internalRate(list)), 52.71);
    EXPECT_EQ(cents(*modifiedInternalRate(list, 20, 20)), 35.12);
}

// Microsoft's MIRR page (its printed 13 %, -5 % and 13 % are rounded to
// whole percents): the exact 12.6094 %, -4.8045 % and 13.4759 %.
TEST(CashFlowMeasures, ModifiedRateOfMicrosoftsExample) {
    const auto five = flows({{0, -120000}, {1, 39000}, {2, 30000}, {3, 21000}, {4, 37000}, {5, 46000}});
    const auto three = flows({{0, -120000}, {1, 39000}, {2, 30000}, {3, 21000}});
    EXPECT_NEAR(*modifiedInternalRate(five, 10, 12), 12.6094, 5e-5);
    EXPECT_NEAR(*modifiedInternalRate(three, 10, 12), -4.8045, 5e-5);
    EXPECT_NEAR(*modifiedInternalRate(five, 10, 14), 13.4759, 5e-5);
}

// LibreOffice Calc 7.4's MIRR, run headless (tools/spreadsheet-reference.py),
// a list with an outlay in the middle among them.
TEST(CashFlowMeasures, ModifiedRateAsLibreOfficeComputesIt) {
    EXPECT_NEAR(*modifiedInternalRate(flows({{0, -120000}, {1, 39000}, {2, 30000}, {3, 21000}, {4, 37000}, {5, 46000}}), 10, 12),
                12.6094130365905, 1e-9);
    EXPECT_NEAR(*modifiedInternalRate(flows({{0, -7000}, {1, 3000}, {2, 4000}, {3, 5000}, {4, 5000}, {5, 5000}, {6, 5000}}), 20, 20),
                35.1193370480535, 1e-9);
    EXPECT_NEAR(*modifiedInternalRate(flows({{0, -500}, {1, 120}, {2, -80}, {3, 300}, {4, 260}, {5, 90}}), 5, 8),
                9.07464271257668, 1e-9);
}

// From tools/rates-reference.py, run once: NFV and MIRR (both rates alike)
// of the guidebook's list in 40-digit arithmetic, at tiny and huge rates.
TEST(CashFlowMeasures, AgreeWithFortyDigitArithmeticAtTinyAndHugeRates) {
    struct Case {
        double rate;
        const char* nfv;
        const char* mirr;
    };
    const Case cases[] = {
    {1e-9, "20000.0000001899999999969", "25.23074206184123333890024"},
    {0.001, "20000.18999689991099914", "25.23121361050705162160762"},
    {20, "21697.472", "35.11933704805349035743469"},
    {500, "-296785000.0", "302.5965397938107405516723"},
    };
    const auto list = flows({{0, -7000}, {1, 3000}, {2, 4000}, {3, 5000}, {4, 5000}, {5, 5000}, {6, 5000}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const double nfv = std::strtod(c.nfv, nullptr);
        const double mirr = std::strtod(c.mirr, nullptr);
        EXPECT_NEAR(*netFutureValue(list, c.rate), nfv, 1e-12 * std::fabs(nfv));
        EXPECT_NEAR(*modifiedInternalRate(list, c.rate, c.rate), mirr, 1e-12 * std::fabs(mirr));
    }
}

TEST(CashFlowMeasures, PaybackOutcomesAndTheWarning) {
    EXPECT_EQ(payback(flows({{0, -100}, {1, 30}, {2, 30}})).outcome, Payback::Outcome::NotReached);
    EXPECT_EQ(payback(flows({{0, 100}, {1, -30}})).outcome, Payback::Outcome::NoOutlay);
    EXPECT_EQ(payback({}).outcome, Payback::Outcome::EmptyList);
    // Reached in period 2, then a closing cost sends the sum below zero.
    const Payback back = payback(flows({{0, -100}, {1, 60}, {2, 60}, {3, -50}}));
    ASSERT_EQ(back.outcome, Payback::Outcome::Reached);
    EXPECT_NEAR(back.periods, 1 + 40.0 / 60, 1e-12);
    ASSERT_TRUE(back.negativeAgainAt.has_value());
    EXPECT_EQ(*back.negativeAgainAt, 3);
    // Calendar years, two rows in one year: the same as periods 0, 1, 2.
    EXPECT_NEAR(payback(flows({{2024, -50}, {2024, -50}, {2025, 60}, {2026, 60}})).periods, 1 + 40.0 / 60, 1e-12);
    EXPECT_FALSE(modifiedInternalRate(flows({{0, 100}, {1, 50}}), 10, 10).has_value()) << "no negative flow";
}

TEST(CashFlowMeasuresModel, ListsTheRootsTheIrrKeyCannotFind) {
    // NPV -2 at 0 % and -18 at 100 %: the key's bisection has no bracket,
    // yet the NPV is zero at 10 % and 20 %.
    CashFlowMeasuresModel model;
    model.follow({flows({{0, -100}, {1, 230}, {2, -132}}), 8, std::nullopt});
    EXPECT_FALSE(model.result().irr.value.has_value());
    ASSERT_EQ(model.result().npvRoots.size(), 2u);
    EXPECT_NEAR(model.result().npvRoots[0], 10, 1e-9);
    EXPECT_NEAR(model.result().npvRoots[1], 20, 1e-9);
    // Where the key finds its rate, the roots are not searched.
    model.follow({flows({{0, -100}, {1, 110}}), 8, std::nullopt});
    EXPECT_NEAR(*model.result().irr.value, 10, 1e-9);
    EXPECT_TRUE(model.result().npvRoots.empty());
    // With no reinvestment rate of its own, MIRR reinvests at I/Y.
    const auto list = flows({{0, -120000}, {1, 39000}, {2, 30000}, {3, 21000}, {4, 37000}, {5, 46000}});
    model.follow({list, 10, std::nullopt});
    EXPECT_EQ(model.result().reinvestIy, 10);
    EXPECT_EQ(*model.result().mirr.value, *modifiedInternalRate(list, 10, 10));
    model.follow({list, 10, 12});
    EXPECT_EQ(*model.result().mirr.value, *modifiedInternalRate(list, 10, 12));
}

}  // namespace
}  // namespace cambist
