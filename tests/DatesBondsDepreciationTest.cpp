// Dates, bonds, depreciation and business percentages against the
// calculators' manuals and spreadsheet documentation, with properties that
// hold whatever the input.
#include <gtest/gtest.h>

#include <cmath>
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
    const std::int32_t later = addDays(day("2004-05-14"), 120);
    EXPECT_EQ(isoFromDays(later), "2004-09-11");
    EXPECT_EQ(weekday(later), 5) << "a Saturday";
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settlement);
        const BondTerms terms{day(c.settlement), day(c.maturity), c.coupon, c.redemption, c.frequency, c.basis};
        const auto value = bondValue(terms, c.yield);
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(value->cleanPrice, c.price, 1e-9);
        // MDURATION measures the time to each coupon as a fraction of a year
        // from settlement by its basis; the calculators (and this sheet)
        // count it in coupon periods, k + DSC/E. Under 30/360 both agree;
        // under ACT/ACT they differ by up to 0.01 years.
        EXPECT_NEAR(value->modifiedDuration, c.modifiedDuration, c.basis == BondBasis::Thirty360 ? 1e-9 : 0.01);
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
    const std::vector<double> vdb5 = years(DepreciationMethod::DecliningToStraight, 10000, 500, 5);
    const double vdb5Calc[] = {4000, 2400, 1440, 864, 796};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(vdb5[k], vdb5Calc[k], 1e-9);
}

}  // namespace
}  // namespace cambist
