// The models of the dates, bond, depreciation, percentages and interest
// sheets: what each computes from its inputs as typed, what Use types, and
// every reason it gives for having no answer. Each suite is named after its
// model, as the worksheet registry names it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BondModel.h"
#include "CalController.h"
#include "Dates.h"
#include "DatesModel.h"
#include "DayCounts.h"
#include "DepreciationModel.h"
#include "InterestConversionModel.h"
#include "KeyCatalogue.h"
#include "MemoriesModel.h"
#include "NumberText.h"
#include "PercentModel.h"

namespace cambist {
namespace {

// Gives the optional day count that daysFromIso returns, so each case below can write its dates as
// ISO text and pass them straight into a DatesInput.
std::optional<std::int32_t> day(const char* iso) { return daysFromIso(iso); }

// Each row is run through computeDates. A refused row is checked only for its refusal; any other
// row also has its two dates, turned back to ISO text, and its typed day count compared.
TEST(DatesModel, EachComputationAndEveryRefusal) {
    using C = DatesCompute;
    using R = DatesRefusal;
    // first and second are the dates the result should hold, as ISO text, and typed is the text
    // Use would type for the day count.
    struct Case {
        const char* what;
        DatesInput input;
        R refusal;
        const char* first;
        const char* second;
        const char* typed;
    };
    // Worked numbers: 2004-06-03 to 2005-10-14 is 498 days, and with the dates swapped it is -498,
    // so the sign follows the order. Adding 120 days to 2004-05-14 and subtracting them from
    // 2004-09-11 land on each other. A count of 1e15 is whole and is refused for its range, while
    // 1e300 is refused as not whole. A second date that is missing is not needed when it is the
    // one computed: 31 days after 2000-01-01 is 2000-02-01.
    const Case cases[] = {
        // BA II PLUS guidebook p.76.
        {"days between", {C::DaysBetween, day("2004-06-03"), day("2005-10-14"), std::nullopt}, R::None, "2004-06-03", "2005-10-14", "498"},
        {"date 2 from date 1", {C::SecondDate, day("2004-05-14"), std::nullopt, 120}, R::None, "2004-05-14", "2004-09-11", "120"},
        {"date 1 from date 2", {C::FirstDate, std::nullopt, day("2004-09-11"), 120}, R::None, "2004-05-14", "2004-09-11", "120"},
        {"backwards", {C::DaysBetween, day("2005-10-14"), day("2004-06-03"), std::nullopt}, R::None, "2005-10-14", "2004-06-03", "-498"},
        {"past 9999", {C::SecondDate, day("9999-12-01"), std::nullopt, 100}, R::OutOfRange, "", "", ""},
        {"before 1000", {C::FirstDate, std::nullopt, day("1000-01-10"), 100}, R::OutOfRange, "", "", ""},
        {"a huge count", {C::SecondDate, day("2000-01-01"), std::nullopt, 1e15}, R::OutOfRange, "", "", ""},
        {"days not whole", {C::SecondDate, day("2000-01-01"), std::nullopt, 1.5}, R::DaysNotWhole, "", "", ""},
        {"days missing", {C::SecondDate, day("2000-01-01"), std::nullopt, std::nullopt}, R::DaysNotWhole, "", "", ""},
        {"days too many for a double's integers", {C::SecondDate, day("2000-01-01"), std::nullopt, 1e300}, R::DaysNotWhole, "", "", ""},
        {"date 1 needed", {C::SecondDate, std::nullopt, day("2000-01-01"), 5}, R::FirstNotADate, "", "", ""},
        {"date 2 needed", {C::FirstDate, day("2000-01-01"), std::nullopt, 5}, R::SecondNotADate, "", "", ""},
        {"both needed", {C::DaysBetween, day("2000-01-01"), std::nullopt, 5}, R::SecondNotADate, "", "", ""},
        {"date 2 not read when computed", {C::SecondDate, day("2000-01-01"), std::nullopt, 31}, R::None, "2000-01-01", "2000-02-01", "31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DatesResult r = computeDates(c.input);
        EXPECT_EQ(r.refusal, c.refusal);
        // A refused result's dates and typed text are not compared, so the empty strings on
        // refused rows are never read.
        if (c.refusal != R::None) continue;
        EXPECT_EQ(isoFromDays(r.first), c.first);
        EXPECT_EQ(isoFromDays(r.second), c.second);
        EXPECT_EQ(r.typedDays, c.typed);
    }
    // Every convention side by side (DAYS360 as LibreOffice computes it).
    const DatesResult r = computeDates({C::DaysBetween, day("2008-02-29"), day("2008-08-31"), std::nullopt});
    // From 2008-02-29 to 2008-08-31 the actual count is 1 + 31 + 30 + 31 + 30 + 31 + 30 = 184. US
    // 30/360 treats February's last day as the 30th and the 31st that follows as the 30th: 6 × 30
    // = 180. The European rule keeps the 29th, giving 181.
    EXPECT_EQ(r.us.days, 180);
    EXPECT_EQ(r.european.days, 181);
    EXPECT_EQ(r.calculator.days, 182);
    EXPECT_EQ(r.actualDays, 184);
    EXPECT_DOUBLE_EQ(r.actual365, 184.0 / 365);
}

// Prices the worked bond, checks that Use types the clean price as typeableText gives it at
// MAX_DIGITS, and then solves the same terms back from that price to the yield.
TEST(BondModel, PriceAndYieldAndEveryRefusal) {
    using R = BondSheetRefusal;
    // BA II PLUS guidebook p.79: 30/360, semiannual, 7 % coupon, yield 8 %:
    // price 98.56 and accrued interest 3.15.
    BondSheetInput guide{day("1996-06-12"), day("1997-12-31"), 7, 100, 8, std::nullopt};
    const BondSheetResult price = computeBond(guide);
    ASSERT_TRUE(price.ok());
    EXPECT_NEAR(price.value->cleanPrice, 98.56, 0.005);
    EXPECT_NEAR(price.value->accruedInterest, 3.15, 0.005);
    EXPECT_EQ(price.typed, typeableText(price.value->cleanPrice, MAX_DIGITS));
    // The copy switches to solving for yield and clears the yield, so the 8 % can only come back
    // from the price; the round trip must land within 1e-9 of it.
    BondSheetInput back = guide;
    back.compute = BondCompute::YieldFromPrice;
    back.yield.reset();
    back.price = price.value->cleanPrice;
    const BondSheetResult yield = computeBond(back);
    ASSERT_TRUE(yield.ok());
    EXPECT_NEAR(yield.yield, 8, 1e-9);
    // The coupons per year are read: annual coupons give another price.
    BondSheetInput annual = guide;
    // Only the coupon frequency differs from the worked bond, so an unequal price shows the field
    // is read.
    annual.couponsPerYear = 1;
    EXPECT_NE(computeBond(annual).value->cleanPrice, price.value->cleanPrice);

    using Change = void (*)(BondSheetInput&);
    // change edits a copy of the worked bond. refusal is the sheet's own reason, and terms is the
    // finer reason that is set only when the sheet refuses for its terms.
    struct Case {
        const char* what;
        Change change;
        R refusal;
        BondRefusal terms;
    };
    // Maturity is 1997-12-31, so a settlement in 1998 is late. The worked bond has no price, so
    // merely switching to yield-from-price refuses for the missing price.
    const Case cases[] = {
        {"no settlement", [](BondSheetInput& in) { in.settlement.reset(); }, R::NoDates, BondRefusal::None},
        {"no coupon", [](BondSheetInput& in) { in.coupon.reset(); }, R::MissingTerms, BondRefusal::None},
        {"negative coupon", [](BondSheetInput& in) { in.coupon = -1; }, R::Terms, BondRefusal::NegativeCoupon},
        {"settled late", [](BondSheetInput& in) { in.settlement = daysFromIso("1998-01-01"); }, R::Terms, BondRefusal::SettlementLate},
        {"no redemption value", [](BondSheetInput& in) { in.redemptionValue = 0; }, R::Terms, BondRefusal::NoRedemptionValue},
        {"no yield", [](BondSheetInput& in) { in.yield.reset(); }, R::MissingYield, BondRefusal::None},
        {"no price", [](BondSheetInput& in) { in.compute = BondCompute::YieldFromPrice; }, R::MissingPrice, BondRefusal::None},
        {"a price no yield gives",
         [](BondSheetInput& in) {
             in.compute = BondCompute::YieldFromPrice;
             in.price = 1e6;
         },
         R::NoYieldForPrice, BondRefusal::None},
    };
    // Each case starts from the worked bond, so one changed input alone accounts for the refusal
    // it expects.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BondSheetInput input = guide;
        c.change(input);
        const BondSheetResult r = computeBond(input);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.terms, c.terms);
        // A refused bond types nothing.
        EXPECT_TRUE(r.typed.empty());
    }
}

// A factor of 200 over a five-year life declines 40 % a year: 10000 → 4000, then 6000 → 2400, then
// 3600 → 1440 in year 3. chosen is the zero-based index, 2.
TEST(DepreciationModel, TheChosenYearAndEveryRefusal) {
    using M = DepreciationMethod;
    // BA II PLUS guidebook: double declining, year 3 is 1,440.
    DepreciationSheetInput input{M::DecliningBalance, 10000, 500, 5, 1, 200, 3};
    DepreciationSheetResult r = computeDepreciation(input);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.chosen, 2);
    EXPECT_EQ(r.typed, "1440");
    // A year past the five-year schedule selects its last entry, index 4.
    input.year = 99;  // past the schedule: its last year
    EXPECT_EQ(computeDepreciation(input).chosen, 4);
    // A straight line needs no factor; a declining balance does.
    EXPECT_TRUE(computeDepreciation({M::StraightLine, 10000, 500, 5, 1, std::nullopt, 1}).ok());
    EXPECT_TRUE(computeDepreciation({M::DecliningBalance, 10000, 500, 5, 1, std::nullopt, 1}).missing);
    // A salvage of 1200 above a cost of 1000 is refused and leaves no schedule.
    r = computeDepreciation({M::StraightLine, 1000, 1200, 5, 1, 200, 1});
    EXPECT_EQ(r.refusal, DepreciationRefusal::SalvageAboveCost);
    EXPECT_TRUE(r.years.empty());
    EXPECT_EQ(computeDepreciation({M::DecliningBalance, 1000, 0, 5, 1, -200, 1}).refusal, DepreciationRefusal::Factor);
    // A life of 2e4 years is refused, while the 3650 used below is accepted.
    EXPECT_EQ(computeDepreciation({M::StraightLine, 1000, 0, 2e4, 1, 200, 1}).refusal, DepreciationRefusal::Life);
    // DDB(2400; 300; 3650; 1) = 1.32: a life far above a thousand years.
    r = computeDepreciation({M::DecliningBalance, 2400, 300, 3650, 1, 200, 1});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(formatFloat(r.years[0].depreciation), "1.315068");
}

TEST(PercentModel, EachFormSolvesWhatIsAsked) {
    using Refusal = PercentResult::Refusal;
    // values holds one entry per field of the form; unknown is the index to solve, given picks
    // which percentage is read when a form has two, and shown is each field after solving.
    struct Case {
        const char* what;
        PercentForm form;
        std::vector<std::optional<double>> values;
        int unknown;
        int given;
        Refusal refusal;
        std::vector<std::optional<double>> shown;
    };
    const auto none = std::nullopt;
    // With cost 100 and price left open, a markup of 50 gives a price of 150 and a margin of 50 /
    // 150 = 33.3 %, and the typed margin of 20 is overwritten. Reading the margin of 20 instead
    // gives 100 / 0.8 = 125 and a markup of 25. A margin of 100 % would divide by zero and has no
    // price. Breakeven is 3000 / (20 − 15) = 600; at a price equal to the variable cost the typed
    // quantity is dropped and shown empty.
    const Case cases[] = {
        // BA II PLUS guidebook p.70: 658 to 700 is 6.38 %.
        {"change", PercentForm::Change, {658, 700, none, 1}, 2, 0, Refusal::None, {658, 700, 100 * (700.0 / 658 - 1), 1}},
        {"markup prices", PercentForm::Margin, {100, none, 20, 50}, 1, kMarkupField, Refusal::None, {100, 150, 100.0 / 3, 50}},
        {"margin prices", PercentForm::Margin, {100, none, 20, 50}, 1, kMarginField, Refusal::None, {100, 125, 20, 25}},
        {"margin from cost and price", PercentForm::Margin, {100, 125, none, 0}, 2, kMarginField, Refusal::None, {100, 125, 20, 25}},
        {"markup needs no margin typed", PercentForm::Margin, {100, 125, none, none}, 3, kMarginField, Refusal::None, {100, 125, 20, 25}},
        {"no price at a margin of 100 %", PercentForm::Margin, {100, none, 100, 7}, 1, kMarginField, Refusal::NoSolution, {100, none, 100, none}},
        // Fixed 3000, variable 15, price 20: 600 units break even.
        {"breakeven", PercentForm::Breakeven, {3000, 15, 20, none, 0}, 3, 0, Refusal::None, {3000, 15, 20, 600, 0}},
        {"no quantity at no unit margin", PercentForm::Breakeven, {3000, 20, 20, -166.666666667, 0}, 3, 0, Refusal::NoSolution,
         {3000, 20, 20, none, 0}},
        {"a value missing", PercentForm::Breakeven, {3000, none, 20, none, 0}, 3, 0, Refusal::Missing, {3000, none, 20, none, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PercentResult r = solvePercentForm(c.form, {c.values, c.unknown, c.given});
        EXPECT_EQ(r.refusal, c.refusal);
        ASSERT_EQ(r.shown.size(), c.shown.size());
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(r.shown[k].has_value(), c.shown[k].has_value());
            if (c.shown[k]) {
                EXPECT_NEAR(*r.shown[k], *c.shown[k], 1e-9);
            }
        }
        // Use types something exactly when the form is solved.
        EXPECT_EQ(r.typed.empty(), c.refusal != Refusal::None);
    }
}

// Each pair of setCompoundings and setNominal is read back through effective: (1 + 0.18/12)^12 − 1
// = 19.5618 % and (1 + 0.0525/4)^4 − 1 = 5.3543 %.
TEST(InterestConversionModel, PublishedRatesBothWays) {
    InterestConversionModel model;
    // HP 17bII+: 18 % compounded monthly is 19.56 % a year.
    model.setCompoundings(12);
    model.setNominal(18);
    EXPECT_EQ(formatFloat(model.effective()), "19.561817");
    // Microsoft's EFFECT example: 5.25 % quarterly is 5.354267 %.
    model.setCompoundings(4);
    model.setNominal(5.25);
    EXPECT_EQ(formatFloat(model.effective()), "5.354267");
    // Feeding the effective rate back recovers the nominal rate, so the conversion runs both ways.
    model.setEffective(model.effective());
    EXPECT_NEAR(model.nominal(), 5.25, 1e-12);
    // Continuous: e^0.1 - 1.
    model.setCompoundings(0);
    model.setNominal(10);
    EXPECT_NEAR(model.effective(), std::expm1(0.1) * 100, 1e-12);
    // Below -100 % C/Y a nominal rate has no effective rate.
    model.setCompoundings(12);
    // −1300 % over 12 periods is −108.3 % per period, which leaves a negative base; the model
    // reports itself invalid and types nothing.
    model.setNominal(-1300);
    EXPECT_FALSE(model.valid());
    EXPECT_TRUE(model.typedEffective().empty());
    // A negative compounding count is refused by the setter's false result.
    EXPECT_FALSE(model.setCompoundings(-2));
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// memoryLines gives a line for each of the ten memories, with its name, the full-digit text Use
// types and the key text that clears that one memory.
TEST(MemoriesModel, TenLinesWithWhatUseTypesAndTheKeysThatClear) {
    std::array<double, 10> memories{};
    memories[3] = -1199.10105;
    memories[7] = INFINITY;
    const auto lines = memoryLines(memories);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[3].name, "M3");
    EXPECT_EQ(lines[3].typed, "-1199.10105");
    EXPECT_EQ(lines[3].clear, "memoryClearOne:3");
    // An untouched memory still types "0", while infinity types nothing.
    EXPECT_EQ(lines[0].typed, "0");
    EXPECT_TRUE(lines[7].typed.empty()) << "no key types infinity";
    // The keys each line names are keys of the calculator.
    for (const MemoryLine& line : lines) EXPECT_TRUE(parseKeys(line.clear).ok()) << line.clear;
    EXPECT_TRUE(parseKeys(kClearAllMemoriesKeys).ok());
}

}  // namespace
}  // namespace cambist
