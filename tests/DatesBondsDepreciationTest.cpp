// Dates, bonds, depreciation and business percentages against the
// calculators' manuals and spreadsheet documentation, with properties that
// hold whatever the input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "Bonds.h"
#include "BusinessPercent.h"
#include "Dates.h"
#include "DayCounts.h"
#include "Depreciation.h"

namespace cambist {
namespace {

std::int32_t day(const char* iso) { return *daysFromIso(iso); }
double cents(double x) { return std::round(x * 100) / 100; }

TEST(DayCounts, TheManualsExamples) {
    // BA II PLUS guidebook p.76 and the TI knowledge base 11227.
    EXPECT_EQ(daysBetween(day("2003-09-04"), day("2003-11-01"), DayCount::Actual), 58);
    EXPECT_EQ(daysBetween(day("2004-06-03"), day("2005-10-14"), DayCount::Actual), 498);
    EXPECT_EQ(daysBetween(day("2004-06-03"), day("2005-10-14"), DayCount::Calculator360), 491);
    const std::int32_t later = *addDays(day("2004-05-14"), 120);
    EXPECT_EQ(isoFromDays(later), "2004-09-11");
    EXPECT_EQ(weekday(later), 5) << "a Saturday";
    // Past either end of the dates a count handles: no date, not the end.
    EXPECT_FALSE(addDays(day("9999-12-01"), 100).has_value());
    EXPECT_FALSE(addDays(day("1000-01-10"), -100).has_value());
    EXPECT_EQ(*addDays(day("9999-12-01"), 30), kLatestDay);
    EXPECT_EQ(*addDays(day("1000-01-10"), -9), kEarliestDay);
    EXPECT_FALSE(addDays(day("2000-01-01"), std::numeric_limits<std::int64_t>::min()).has_value());
}

// The three 30/360 variants disagree: each test names its variant.
TEST(DayCounts, ThirtyThreeSixtyVariants) {
    struct Case {
        const char* start;
        const char* end;
        std::int64_t us, european, calculator;
    };
    const Case cases[] = {
        {"2008-02-29", "2008-08-31", 180, 181, 182},
        {"2011-02-28", "2011-03-31", 30, 32, 33},
        {"2008-01-15", "2008-04-30", 105, 105, 105},
        {"2008-01-31", "2008-03-31", 60, 60, 60},
        {"2008-01-30", "2008-03-31", 60, 60, 60},
        {"2008-01-15", "2008-03-31", 76, 75, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        EXPECT_EQ(daysBetween(day(c.start), day(c.end), DayCount::Us360), c.us);
        EXPECT_EQ(daysBetween(day(c.start), day(c.end), DayCount::European360), c.european);
        EXPECT_EQ(daysBetween(day(c.start), day(c.end), DayCount::Calculator360), c.calculator);
    }
    EXPECT_DOUBLE_EQ(yearFractionActual365(day("2023-01-01"), day("2024-01-01")), 1);
    EXPECT_DOUBLE_EQ(yearFractionActual360(day("2023-01-01"), day("2023-07-01")), 181.0 / 360);
    EXPECT_DOUBLE_EQ(yearFractionActualActual(day("2023-07-01"), day("2024-07-01")), 184.0 / 365 + 182.0 / 366);
}

TEST(Bonds, TheGuidebookBond) {
    // BA II PLUS guidebook p.79: settled 1996-06-12, 7 % coupon, redeemed
    // 1997-12-31 at 100, 30/360, two coupons a year, yield 8 %.
    const BondTerms terms{day("1996-06-12"), day("1997-12-31"), 7, 100, 2, BondBasis::Thirty360};
    const auto value = bondValue(terms, 8);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(cents(value->cleanPrice), 98.56);
    EXPECT_EQ(cents(value->accruedInterest), 3.15);
    EXPECT_EQ(value->coupons.size(), 4u);
    EXPECT_EQ(isoFromDays(value->coupons.front().date), "1996-06-30") << "end of month: Dec 31 steps to Jun 30";
    // Price then yield returns the yield.
    EXPECT_NEAR(*bondYield(terms, value->cleanPrice), 8, 1e-9);
}

TEST(Bonds, PropertiesWhateverTheBond) {
    for (const BondBasis basis : {BondBasis::ActualActual, BondBasis::Thirty360}) {
        for (const int m : {1, 2}) {
            // On a coupon date, priced at its coupon rate: at par.
            const BondTerms onCoupon{day("2025-03-15"), day("2035-03-15"), 5.5, 100, m, basis};
            const auto par = bondValue(onCoupon, 5.5);
            ASSERT_TRUE(par.has_value());
            EXPECT_NEAR(par->cleanPrice, 100, 1e-9);
            EXPECT_NEAR(par->accruedInterest, 0, 1e-12);
            // Between coupons: price then yield returns the yield, and the
            // dirty price is the sum of the coupons' present values.
            const BondTerms between{day("2025-05-20"), day("2031-08-31"), 4.25, 102, m, basis};
            for (const double y : {-1.0, 0.0, 3.0, 12.0}) {
                const auto v = bondValue(between, y);
                ASSERT_TRUE(v.has_value());
                EXPECT_NEAR(*bondYield(between, v->cleanPrice), y, 1e-8);
                double sum = 0;
                for (const CouponPayment& c : v->coupons) sum += c.presentValue;
                EXPECT_NEAR(sum, v->dirtyPrice, 1e-9);
                EXPECT_GT(v->macaulayDuration, 0);
                if (y >= 0) {
                    EXPECT_LE(v->modifiedDuration, v->macaulayDuration);  // D / (1 + y)
                }
            }
        }
    }
    EXPECT_FALSE(bondValue({day("2030-01-01"), day("2025-01-01"), 5}, 5).has_value()) << "settled after redemption";
}

TEST(Bonds, RefusalsAndTheSearchedYields) {
    const auto terms = [](double coupon, double value, int perYear) {
        return BondTerms{day("2024-01-10"), day("2030-06-30"), coupon, value, perYear, BondBasis::Thirty360};
    };
    EXPECT_EQ(bondRefusal(terms(5, 100, 2)), BondRefusal::None);
    EXPECT_EQ(bondRefusal(terms(-1, 100, 2)), BondRefusal::NegativeCoupon);
    EXPECT_EQ(bondRefusal(terms(5, 0, 2)), BondRefusal::NoRedemptionValue);
    EXPECT_EQ(bondRefusal(terms(5, 100, 4)), BondRefusal::CouponsPerYear);
    EXPECT_EQ(bondRefusal(terms(NAN, 100, 2)), BondRefusal::NotFinite);
    EXPECT_EQ(bondRefusal({day("2030-06-30"), day("2030-06-30"), 5}), BondRefusal::SettlementLate);
    // The yield search reaches both ends of its range and no further.
    const BondTerms bond = terms(5, 100, 2);
    for (const double yield : {kBondYieldLowest + 0.5, 4000.0, kBondYieldHighest - 1}) {
        SCOPED_TRACE(yield);
        const double price = bondValue(bond, yield)->cleanPrice;
        EXPECT_NEAR(*bondYield(bond, price), yield, 1e-9 * std::max(1.0, yield));
    }
    EXPECT_FALSE(bondYield(bond, bondValue(bond, kBondYieldLowest - 0.5)->cleanPrice).has_value());
    EXPECT_FALSE(bondYield(bond, bondValue(bond, kBondYieldHighest * 1.5)->cleanPrice - 1e-9).has_value());
}

TEST(Bonds, AccruedInterestNeverPassesTheCoupon) {
    // 30/360 from the end of February to the day before a month-end
    // coupon: the US rule counts 180 of 180 days, not 182.
    const BondTerms terms{day("2023-08-30"), day("2025-08-31"), 7, 100, 2, BondBasis::Thirty360};
    const auto value = bondValue(terms, 6);
    ASSERT_TRUE(value.has_value());
    EXPECT_LE(value->accruedInterest, 3.5);
    for (const char* settlement : {"2024-02-28", "2024-02-29", "2024-03-01", "2024-08-30", "2024-08-31", "2025-02-28"}) {
        SCOPED_TRACE(settlement);
        const auto v = bondValue({day(settlement), day("2025-08-31"), 7, 100, 2, BondBasis::Thirty360}, 6);
        ASSERT_TRUE(v.has_value());
        EXPECT_GE(v->accruedInterest, 0);
        EXPECT_LE(v->accruedInterest, 3.5);
    }
}

TEST(Depreciation, DoubleDecliningOfTheManual) {
    // BA II PLUS guidebook: cost 10,000, salvage 500, life 5, from month 1,
    // double declining balance: 4,000, 2,400, 1,440 in years 1 to 3.
    const auto schedule = depreciationSchedule({DepreciationMethod::DecliningBalance, 10000, 500, 5, 1, 200});
    ASSERT_GE(schedule.size(), 3u);
    EXPECT_DOUBLE_EQ(schedule[0].depreciation, 4000);
    EXPECT_DOUBLE_EQ(schedule[1].depreciation, 2400);
    EXPECT_DOUBLE_EQ(schedule[2].depreciation, 1440);
    EXPECT_DOUBLE_EQ(schedule[2].bookValue, 2160);
    EXPECT_DOUBLE_EQ(schedule[2].depreciable, 1660);
}

TEST(Depreciation, AMidYearStartTakesItsShareInEveryMethod) {
    // Cost 12,000, salvage 0, life 4, from the start of October: a first
    // year of a quarter.
    struct Case {
        DepreciationMethod method;
        double first, second;
    };
    const Case cases[] = {
        {DepreciationMethod::StraightLine, 750, 3000},
        {DepreciationMethod::SumOfYearsDigits, 1200, 12000 * (0.75 * 4 + 0.25 * 3) / 10},
        {DepreciationMethod::DecliningBalance, 1500, 5250},
        {DepreciationMethod::DecliningToStraight, 1500, 5250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        const auto schedule = depreciationSchedule({c.method, 12000, 0, 4, 10, 200});
        ASSERT_EQ(schedule.size(), 5u);
        EXPECT_NEAR(schedule[0].depreciation, c.first, 1e-9);
        EXPECT_NEAR(schedule[1].depreciation, c.second, 1e-9);
    }
}

TEST(Depreciation, RefusesWhatCannotBeDepreciated) {
    using M = DepreciationMethod;
    using R = DepreciationRefusal;
    struct Case {
        DepreciationInput input;
        R refusal;
    };
    const Case cases[] = {
        {{M::StraightLine, 1000, 100, 5, 1, 200}, R::None},
        {{M::StraightLine, 1000, 1200, 5, 1, 200}, R::SalvageAboveCost},
        {{M::StraightLine, -1000, -1200, 5, 1, 200}, R::NegativeCost},
        {{M::StraightLine, 1000, -1, 5, 1, 200}, R::NegativeSalvage},
        {{M::StraightLine, 1000, 0, 0, 1, 200}, R::Life},
        {{M::StraightLine, 1000, 0, kMaxDepreciationLife, 1, 200}, R::None},
        {{M::StraightLine, 1000, 0, kMaxDepreciationLife * 1.0001, 1, 200}, R::Life},
        {{M::StraightLine, 1000, 0, 5, 13, 200}, R::StartMonth},
        {{M::StraightLine, 1000, 0, 5, 0.5, 200}, R::StartMonth},
        {{M::DecliningBalance, 1000, 0, 5, 1, -50}, R::Factor},
        {{M::DecliningBalance, 1000, 0, 5, 1, 0}, R::Factor},
        {{M::StraightLine, 1000, 0, 5, 1, -50}, R::None},  // no factor in a straight line
        {{M::StraightLine, NAN, 0, 5, 1, 200}, R::NotFinite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.refusal));
        EXPECT_EQ(depreciationRefusal(c.input), c.refusal);
        EXPECT_EQ(depreciationSchedule(c.input).empty(), c.refusal != R::None);
    }
}

TEST(Depreciation, TheLongestLifeGivesOneRowAYear) {
    for (const auto method : {DepreciationMethod::StraightLine, DepreciationMethod::SumOfYearsDigits,
                              DepreciationMethod::DecliningToStraight}) {
        const auto schedule = depreciationSchedule({method, 1e6, 0, kMaxDepreciationLife, 7, 200});
        ASSERT_EQ(schedule.size(), static_cast<std::size_t>(kMaxDepreciationLife) + 1);
        double total = 0;
        for (const DepreciationYear& y : schedule) total += y.depreciation;
        EXPECT_NEAR(total, 1e6, 1e-4);
    }
}

TEST(Depreciation, EveryScheduleDepreciatesExactlyCostLessSalvage) {
    for (const auto method : {DepreciationMethod::StraightLine, DepreciationMethod::SumOfYearsDigits,
                              DepreciationMethod::DecliningBalance, DepreciationMethod::DecliningToStraight}) {
        for (const double life : {1.0, 3.0, 5.0, 7.5}) {
            for (const double month : {1.0, 3.5, 12.0}) {
                const auto schedule = depreciationSchedule({method, 12000, 1500, life, month, 150});
                ASSERT_FALSE(schedule.empty());
                double total = 0;
                for (const DepreciationYear& y : schedule) {
                    EXPECT_GE(y.depreciation, -1e-9);
                    total += y.depreciation;
                }
                EXPECT_NEAR(total, 10500, 1e-6) << static_cast<int>(method) << " life " << life << " month " << month;
                EXPECT_NEAR(schedule.back().bookValue, 1500, 1e-6);
            }
        }
    }
    // Straight line and sum of the years' digits from month 1 over whole years.
    const auto line = depreciationSchedule({DepreciationMethod::StraightLine, 10000, 1000, 5, 1, 200});
    ASSERT_EQ(line.size(), 5u);
    EXPECT_DOUBLE_EQ(line[0].depreciation, 1800);
    const auto syd = depreciationSchedule({DepreciationMethod::SumOfYearsDigits, 10000, 1000, 5, 1, 200});
    EXPECT_DOUBLE_EQ(syd[0].depreciation, 3000);  // 9000 x 5/15, as SYD(10000;1000;5;1)
    EXPECT_DOUBLE_EQ(syd[4].depreciation, 600);
    // A first partial year: from April, three quarters of a year.
    const auto partial = depreciationSchedule({DepreciationMethod::StraightLine, 10000, 1000, 5, 4, 200});
    ASSERT_EQ(partial.size(), 6u);
    EXPECT_DOUBLE_EQ(partial[0].depreciation, 1350);
    EXPECT_DOUBLE_EQ(partial[5].depreciation, 450);
    EXPECT_TRUE(depreciationSchedule({DepreciationMethod::StraightLine, 1, 0, 0, 1, 200}).empty());
}

TEST(BusinessPercent, ChangeMarginMarkupAndBreakeven) {
    // BA II PLUS guidebook p.70: from 658 to 700 is a change of 6.38 %.
    EXPECT_EQ(cents(*solveChange({658, 700, 0, 1}, ChangeUnknown::Change)), 6.38);
    // Compound growth: 1000 to 2000 in 10 periods.
    EXPECT_NEAR(*solveChange({1000, 2000, 0, 10}, ChangeUnknown::Change), 7.1773462536, 1e-9);
    EXPECT_NEAR(*solveChange({1000, 0, 7.1773462536293, 10}, ChangeUnknown::New), 2000, 1e-6);
    EXPECT_NEAR(*solveChange({1000, 2000, 7.1773462536293, 0}, ChangeUnknown::Periods), 10, 1e-9);
    EXPECT_NEAR(*solveChange({0, 2000, 7.1773462536293, 10}, ChangeUnknown::Old), 1000, 1e-6);
    EXPECT_FALSE(solveChange({1000, 2000, 0, 0}, ChangeUnknown::Periods).has_value()) << "no growth never doubles";
    // BA II PLUS guidebook p.77: cost 100, price 125: margin 20 %, markup 25 %.
    EXPECT_DOUBLE_EQ(marginPercent(100, 125), 20);
    EXPECT_DOUBLE_EQ(markupPercent(100, 125), 25);
    EXPECT_DOUBLE_EQ(*priceFromMargin(100, 20), 125);
    EXPECT_DOUBLE_EQ(*priceFromMarkup(100, 25), 125);
    EXPECT_FALSE(priceFromMargin(100, 100).has_value());
    // Breakeven: fixed 3000, variable 15, price 20: 600 units for no profit.
    const Breakeven b{3000, 15, 20, 0, 0};
    EXPECT_DOUBLE_EQ(*solveBreakeven(b, BreakevenUnknown::Quantity), 600);
    EXPECT_DOUBLE_EQ(*solveBreakeven({3000, 15, 20, 1000, 0}, BreakevenUnknown::Profit), 2000);
    EXPECT_DOUBLE_EQ(*solveBreakeven({3000, 15, 0, 1000, 2000}, BreakevenUnknown::Price), 20);
    EXPECT_DOUBLE_EQ(*solveBreakeven({3000, 0, 20, 1000, 2000}, BreakevenUnknown::VariableCost), 15);
    EXPECT_DOUBLE_EQ(*solveBreakeven({0, 15, 20, 1000, 2000}, BreakevenUnknown::FixedCost), 3000);
    EXPECT_FALSE(solveBreakeven({3000, 20, 20, 0, 0}, BreakevenUnknown::Quantity).has_value());
}

TEST(BusinessPercent, MarginAndMarkupPriceFromThePercentageGiven) {
    using U = MarginUnknown;
    using G = MarginGiven;
    struct Case {
        const char* what;
        MarginValues in;
        U unknown;
        G given;
        MarginValues out;
    };
    const Case cases[] = {
        {"price from a markup", {100, 0, 0, 50}, U::Price, G::Markup, {100, 150, 100.0 / 3, 50}},
        {"price from a margin", {100, 0, 20, 0}, U::Price, G::Margin, {100, 125, 20, 25}},
        {"cost from a markup", {0, 150, 0, 50}, U::Cost, G::Markup, {100, 150, 100.0 / 3, 50}},
        {"cost from a margin", {0, 125, 20, 0}, U::Cost, G::Margin, {100, 125, 20, 25}},
        {"both percentages from cost and price", {100, 125, 0, 0}, U::Margin, G::Margin, {100, 125, 20, 25}},
        {"markup asked, margin follows", {100, 125, 0, 0}, U::Markup, G::Margin, {100, 125, 20, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto solved = solveMargin(c.in, c.unknown, c.given);
        ASSERT_TRUE(solved.has_value());
        EXPECT_NEAR(solved->cost, c.out.cost, 1e-12);
        EXPECT_NEAR(solved->price, c.out.price, 1e-12);
        EXPECT_NEAR(solved->marginPercent, c.out.marginPercent, 1e-12);
        EXPECT_NEAR(solved->markupPercent, c.out.markupPercent, 1e-12);
    }
    EXPECT_FALSE(solveMargin({100, 0, 100, 0}, U::Price, G::Margin).has_value()) << "a margin of 100 % has no price";
    EXPECT_FALSE(solveMargin({0, 150, 0, -100}, U::Cost, G::Markup).has_value());
    EXPECT_FALSE(solveMargin({100, 0, 0, 0}, U::Margin, G::Margin).has_value()) << "no margin on a price of 0";
    EXPECT_TRUE(std::isnan(solveMargin({0, 50, 0, 0}, U::Margin, G::Margin)->markupPercent)) << "no markup on a cost of 0";
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// From tools/spreadsheet-reference.py, run once: LibreOffice Calc 7.4
// headless. DAYS360 with both methods; PRICE, YIELD (of that price) and
// MDURATION; SLN, SYD, DDB and VDB.
TEST(SpreadsheetFunctions, Days360AsLibreOfficeComputesIt) {
    struct Case {
        const char* start;
        const char* end;
        std::int64_t us, european;
    };
    const Case cases[] = {
        {"2008-02-29", "2008-08-31", 180, 181}, {"2011-02-28", "2011-03-31", 30, 32},
        {"2004-06-03", "2005-10-14", 491, 491}, {"2010-01-31", "2010-02-28", 28, 28},
        {"2012-02-29", "2013-02-28", 358, 359}, {"2019-07-31", "2023-12-31", 1590, 1590},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        EXPECT_EQ(daysBetween(day(c.start), day(c.end), DayCount::Us360), c.us);
        EXPECT_EQ(daysBetween(day(c.start), day(c.end), DayCount::European360), c.european);
    }
}

TEST(SpreadsheetFunctions, PriceYieldAndDurationAsLibreOfficeComputesThem) {
    struct Case {
        const char* settlement;
        const char* maturity;
        double coupon, yield, redemption;
        int frequency;
        BondBasis basis;
        double price, modifiedDuration;
    };
    const Case cases[] = {
        {"2025-05-20", "2031-08-31", 4.25, 6.1, 102, 2, BondBasis::ActualActual, 91.830767360039, 5.31857192465159},
        {"2024-02-15", "2034-11-15", 5, 4.5, 100, 2, BondBasis::ActualActual, 104.216854038712, 8.21455924043997},
        {"2026-12-12", "2029-06-30", 3, 7, 100, 1, BondBasis::ActualActual, 90.9263434322999, 2.29627219328859},
        {"2023-03-01", "2027-09-15", 6.5, 5, 100, 2, BondBasis::Thirty360, 106.02135158661, 3.81576210750866},
        // Month-end redemptions: every coupon on a month's end, and periods
        // that start on the last day of February.
        {"2024-05-15", "2031-02-28", 5, 5.5, 100, 2, BondBasis::Thirty360, 97.1896984673835, 5.60565929028014},
        {"2023-08-30", "2025-08-31", 7, 6, 100, 2, BondBasis::Thirty360, 101.858549201405, 1.78511488097912},
        {"2024-03-10", "2030-02-28", 4, 4.5, 100, 1, BondBasis::Thirty360, 97.4291413815496, 5.17709998701094},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settlement);
        const BondTerms terms{day(c.settlement), day(c.maturity), c.coupon, c.redemption, c.frequency, c.basis};
        const auto value = bondValue(terms, c.yield);
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(value->cleanPrice, c.price, 1e-9);
        // MDURATION measures the time to each coupon as a fraction of a year
        // from settlement by its basis; the calculators (and this sheet)
        // count it in coupon periods, k + DSC/E. Under 30/360 both agree
        // but for month-end coupons; else they differ by up to 0.01 years.
        const bool monthEnd = isLastDayOfMonth(day(c.maturity));
        EXPECT_NEAR(value->modifiedDuration, c.modifiedDuration, c.basis == BondBasis::Thirty360 && !monthEnd ? 1e-9 : 0.01);
        EXPECT_NEAR(*bondYield(terms, c.price), c.yield, 1e-9);
    }
}

TEST(SpreadsheetFunctions, DepreciationAsLibreOfficeComputesIt) {
    // SLN, SYD per year, DDB per year, VDB per year (factor 2, switching).
    const auto years = [](DepreciationMethod method, double cost, double salvage, double life) {
        std::vector<double> out;
        for (const DepreciationYear& y : depreciationSchedule({method, cost, salvage, life, 1, 200})) out.push_back(y.depreciation);
        return out;
    };
    EXPECT_DOUBLE_EQ(years(DepreciationMethod::StraightLine, 10000, 500, 5)[0], 1900);
    const std::vector<double> syd = years(DepreciationMethod::SumOfYearsDigits, 10000, 500, 5);
    const double sydCalc[] = {3166.66666666667, 2533.33333333333, 1900, 1266.66666666667, 633.333333333333};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(syd[k], sydCalc[k], 1e-9);
    // DDB leaves the book value above salvage at the end of the life; the
    // calculators' method takes the rest in the last year, so years 1-4 agree.
    const std::vector<double> ddb = years(DepreciationMethod::DecliningBalance, 10000, 500, 5);
    const double ddbCalc[] = {4000, 2400, 1440, 864};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(ddb[k], ddbCalc[k], 1e-9);
    const std::vector<double> vdb = years(DepreciationMethod::DecliningToStraight, 24000, 3000, 8);
    const double vdbCalc[] = {6000, 4500, 3375, 2531.25, 1898.4375, 1423.828125, 1067.87109375, 203.61328125};
    ASSERT_EQ(vdb.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(vdb[k], vdbCalc[k], 1e-9);
    // A start in July: half a year first. VDB over periods 0-0.5, 0.5-1.5
    // and 1.5-2.5 (factor 2, no switch).
    const auto fromJuly = depreciationSchedule({DepreciationMethod::DecliningBalance, 10000, 500, 5, 7, 200});
    const double julyCalc[] = {2000, 3200, 1920};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(fromJuly[k].depreciation, julyCalc[k], 1e-9);
    // DDB(2400; 300; 3650; 1): a life of ten years counted in days.
    EXPECT_NEAR(depreciationSchedule({DepreciationMethod::DecliningBalance, 2400, 300, 3650, 1, 200})[0].depreciation,
                1.31506849315065, 1e-12);
    const std::vector<double> vdb5 = years(DepreciationMethod::DecliningToStraight, 10000, 500, 5);
    const double vdb5Calc[] = {4000, 2400, 1440, 864, 796};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(vdb5[k], vdb5Calc[k], 1e-9);
}

}  // namespace
}  // namespace cambist
