// Dated cash flows: ISO dates, XNPV and XIRR against published examples and
// 40-digit arithmetic, and every root of the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DatedCashFlows.h"
#include "DatedCashFlowsModel.h"
#include "Dates.h"

namespace cambist {
namespace {

struct Row {
    const char* date;
    double amount;
};

std::vector<DatedFlow> dated(std::initializer_list<Row> rows) {
    std::vector<DatedFlow> list;
    for (const Row& row : rows) list.push_back({*daysFromIso(row.date), row.amount});
    return list;
}

TEST(Dates, IsoTextsInAndOut) {
    EXPECT_EQ(daysFromIso("1970-01-01"), 0);
    EXPECT_EQ(daysFromIso("2024-02-29"), 19782);
    EXPECT_EQ(isoFromDays(19782), "2024-02-29");
    EXPECT_EQ(isoFromDays(*daysFromIso("1901-01-01")), "1901-01-01");
    EXPECT_EQ(isoFromDays(*daysFromIso("2099-12-31")), "2099-12-31");
    EXPECT_EQ(weekday(*daysFromIso("2026-12-12")), 5) << "a Saturday";
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-05", "05.01.2024", "2024-01-32", "", "0999-12-31",
                            "2024/01/05", "+024-01-05"}) {
        EXPECT_FALSE(daysFromIso(bad).has_value()) << bad;
    }
}

// Microsoft's XIRR and XNPV pages: 37.336253 % (compare 8 decimals of the
// fraction: their Newton steps stop within 1e-8) and 2,086.65 at 9 %.
TEST(DatedCashFlows, MicrosoftsExample) {
    const auto list = dated({{"2008-01-01", -10000}, {"2008-03-01", 2750}, {"2008-10-30", 4250},
                             {"2009-02-15", 3250}, {"2009-04-01", 2750}});
    EXPECT_NEAR(*datedInternalRate(list) / 100, 0.37336253, 5e-9);
    EXPECT_NEAR(datedNetPresentValue(list, 9), 2086.6476, 5e-5);
    // Rows in any order, and rows on one date, give the same.
    const auto shuffled = dated({{"2009-04-01", 2750}, {"2008-03-01", 2750}, {"2008-01-01", -4000},
                                 {"2008-10-30", 4250}, {"2008-01-01", -6000}, {"2009-02-15", 3250}});
    EXPECT_NEAR(*datedInternalRate(shuffled), *datedInternalRate(list), 1e-9);
}

TEST(DatedCashFlows, NoRateWithoutBothSignsAndEveryRootWhenThereAreSeveral) {
    EXPECT_TRUE(datedInternalRates(dated({{"2024-01-01", 100}, {"2025-01-01", 50}})).empty());
    EXPECT_FALSE(datedInternalRate(dated({{"2024-01-01", -100}})).has_value());
    // A year of 365 days apart: -100, 230, -132 at 10 % and 20 %, as the
    // list's IRR would have it.
    const auto twoRoots = dated({{"2023-01-01", -100}, {"2024-01-01", 230}, {"2024-12-31", -132}});
    const auto rates = datedInternalRates(twoRoots);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NEAR(rates[0], 10, 1e-9);
    EXPECT_NEAR(rates[1], 20, 1e-9);
    EXPECT_NEAR(*datedInternalRate(twoRoots), 10, 1e-9) << "the one nearest 10 %";
    const DatedProfile profile = datedProfile(twoRoots, -50, 200, 400);
    ASSERT_EQ(profile.roots.size(), 2u);
    // Roots closer than a sample step: 1 - (1/1.031 + 1/1.033) 1.031 1.033 v
    // + 1.031 1.033 v^2, 365 days a year apart, is zero at 3.1 % and 3.3 %.
    const std::int32_t start = *daysFromIso("2021-03-01");
    const std::vector<DatedFlow> close = {
        {start, 1}, {start + 365, -(1.033 + 1.031)}, {start + 730, 1.031 * 1.033}};
    const auto closeRates = datedInternalRates(close);
    ASSERT_EQ(closeRates.size(), 2u);
    EXPECT_NEAR(closeRates[0], 3.1, 1e-8);
    EXPECT_NEAR(closeRates[1], 3.3, 1e-8);
}

TEST(DatedCashFlowsModel, DatesAndAmountsAsSpreadsheetsCopyThem) {
    struct Case {
        const char* text;
        SlashOrder order;
        const char* iso;  // empty: refused
    };
    const Case cases[] = {
        {"2024-01-15", SlashOrder::MonthDayYear, "2024-01-15"},
        {"2024-01-15 00:00:00", SlashOrder::MonthDayYear, "2024-01-15"},
        {"15.01.2024", SlashOrder::MonthDayYear, "2024-01-15"},  // dotted is day first everywhere
        {"15.01.24", SlashOrder::DayMonthYear, "2024-01-15"},
        {"1.2.99", SlashOrder::DayMonthYear, "1999-02-01"},  // 30-99 are the 1900s
        {"01/15/24", SlashOrder::MonthDayYear, "2024-01-15"},
        {"01/02/24", SlashOrder::MonthDayYear, "2024-01-02"},
        {"01/02/24", SlashOrder::DayMonthYear, "2024-02-01"},
        {"15/01/2024", SlashOrder::MonthDayYear, ""},  // no 15th month
        {"30.02.2024", SlashOrder::DayMonthYear, ""},
        {"2024-01-15 12:30:00", SlashOrder::MonthDayYear, ""},  // a time that is no date's
        {"15.01.202", SlashOrder::DayMonthYear, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto day = readSpreadsheetDate(c.text, c.order);
        ASSERT_EQ(day.has_value(), *c.iso != '\0');
        if (day) {
            EXPECT_EQ(isoFromDays(*day), c.iso);
        }
    }
    // LibreOffice under German copies 15.01.24<TAB>-25.000,00 €; a US
    // spreadsheet 01/15/24<TAB>$1,234.50.
    const ReadDatedRows german = readDatedRows("Datum\tBetrag\n15.01.24\t-25.000,00 \u20AC\n15.01.25\t30.000,00 \u20AC\n", true,
                                               SlashOrder::DayMonthYear);
    ASSERT_TRUE(german.ok());
    EXPECT_EQ(isoFromDays(german.rows[0].day), "2024-01-15");
    EXPECT_EQ(german.rows[0].amount, -25000);
    const ReadDatedRows us = readDatedRows("01/15/24\t-$1,234.50\n01/15/25\t$1,300\n", false, SlashOrder::MonthDayYear);
    ASSERT_TRUE(us.ok());
    EXPECT_EQ(us.rows[0].amount, -1234.5);
    EXPECT_EQ(us.rows[1].amount, 1300);
}

TEST(DatedCashFlowsModel, AnEmptyCellIsRefusedWithItsLine) {
    const ReadDatedRows empty = readDatedRows("2024-01-01\t-1000\n2024-06-01\t\n2025-01-01\t600\n", false);
    EXPECT_EQ(empty.refusal, DatedRefusal::NotAnAmount);
    EXPECT_EQ(empty.line, 2u);
    const ReadDatedRows trailing = readDatedRows("Date\tAmount\t\n2024-01-01\t-1000\t\t\n2025-01-01\t1100\r\n", false);
    ASSERT_TRUE(trailing.ok());
    EXPECT_EQ(trailing.rows.size(), 2u);
    EXPECT_EQ(readDatedRows("2024-01-01\t-1000\t5\n", false).refusal, DatedRefusal::TooManyFields);
    // A first line with an amount in it is a row, refused at its line.
    const ReadDatedRows notADate = readDatedRows("n/a\t-10000\n2024-01-01\t11000\n", false);
    EXPECT_EQ(notADate.refusal, DatedRefusal::NotADate);
    EXPECT_EQ(notADate.line, 1u);
}

TEST(DatedCashFlowsModel, NoValueWhereNoneExists) {
    const auto list = dated({{"2024-01-01", -1000}, {"2025-01-01", 1100}});
    for (const double rate : {-100.0, -150.0, -1e300, std::nan("")}) {
        SCOPED_TRACE(rate);
        EXPECT_FALSE(computeDatedValues(list, rate).xnpv.has_value());
    }
    EXPECT_NEAR(*computeDatedValues(list, -99.9).xnpv, -1000 + 1100 / std::pow(0.001, 366.0 / 365), 1.0);
    // Every row on one date: XNPV is the sum at every rate, so no rate is a root.
    const auto sameDay = dated({{"2024-01-01", -1000}, {"2024-01-01", 1100}});
    const DatedRates oneDate = computeDatedRates(sameDay);
    EXPECT_TRUE(oneDate.oneDate);
    EXPECT_FALSE(oneDate.xirr.has_value());
    EXPECT_TRUE(oneDate.rates.empty());
    EXPECT_EQ(*computeDatedValues(sameDay, 10).xnpv, 100);
}

// From tools/xnpv-reference.py, run once: random lists, XNPV at a rate and
// XIRR in 40-digit arithmetic.
struct ReferenceCase {
    std::vector<Row> rows;
    double rate;
    const char* xnpv;
    const char* xirr;
};

TEST(DatedCashFlows, AgreesWithFortyDigitArithmetic) {
    const ReferenceCase cases[] = {
    {{{"2001-12-09", -78706.22}, {"2007-09-05", 8059.94}, {"2005-11-01", 39873.0}}, -2.638, "-25055.75164537737392000981", "-11.04341273474400396838878"},
    {{{"2006-08-26", -59904.96}, {"2009-07-28", 16533.47}, {"2009-08-28", 33396.91}}, 26.398, "-35062.85420063406343569008", "-5.928436043598848986566827"},
    {{{"2013-12-14", -3263.2}, {"2014-09-30", 36823.97}, {"2015-03-26", 21743.46}, {"2018-04-24", 34657.18}, {"2014-10-12", 32142.08}}, 4.866, "111730.9533635155280615967", "4517.051634437143262519521"},
    {{{"2004-06-15", -58330.63}, {"2008-11-24", 17668.02}, {"2007-10-23", 22872.39}, {"2010-02-02", 33368.89}, {"2011-08-08", 38161.21}, {"2007-01-25", 31010.24}, {"2010-12-03", 29281.95}, {"2006-10-13", 15672.18}}, -11.687, "296429.9652471876433929722", "29.7750787789528983999769"},
    {{{"2022-02-16", -11359.54}, {"2022-03-17", 38283.21}, {"2027-07-06", 23805.9}, {"2027-12-18", 19259.72}, {"2027-09-27", 19810.68}, {"2026-12-07", 35861.3}, {"2024-03-09", 35632.34}, {"2024-11-16", 3752.09}, {"2027-05-10", 15126.8}}, -13.181, "321740.0347551879190615141", "437604490.2133479929712053"},
    {{{"2011-10-17", -93605.21}, {"2014-12-23", 18025.0}, {"2015-01-30", 29442.44}, {"2016-12-18", 17604.67}, {"2015-04-02", 27127.07}, {"2012-04-20", 3183.47}, {"2015-04-14", 27530.06}, {"2016-07-05", 4142.23}, {"2012-07-16", 18801.84}}, 7.074, "23800.06026886636383813056", "15.2998188883999095505745"},
    {{{"2000-09-21", -18342.33}, {"2001-07-27", 3495.69}, {"2002-08-23", 17261.42}, {"2005-12-17", 33282.55}, {"2002-12-31", 24851.7}, {"2008-05-24", 32451.72}}, 5.731, "68401.05438333365272398119", "70.59119866418909082542112"},
    {{{"2006-11-14", -1868.19}, {"2013-10-31", 26136.7}, {"2014-01-06", 37165.25}, {"2013-04-04", 21872.12}, {"2010-11-14", 38342.9}, {"2009-03-26", 10644.85}, {"2010-06-07", 2555.59}, {"2010-01-08", 26180.46}}, -7.365, "244079.4162780438508759153", "215.2558343300094017267067"},
    {{{"2008-11-03", -30093.01}, {"2014-06-25", 5521.92}, {"2012-06-20", 32185.62}, {"2011-10-09", 22528.85}, {"2016-11-17", 29028.95}, {"2012-04-10", 25674.98}, {"2016-06-25", 21197.12}, {"2016-02-01", 20237.97}, {"2013-08-28", 33057.99}}, 36.14, "13458.91141640999364312601", "48.66103375883142361059444"},
    {{{"2010-01-12", -16287.51}, {"2011-05-02", 20566.87}, {"2011-03-02", 10494.25}, {"2015-04-09", 27866.24}, {"2017-09-23", 13039.08}, {"2014-03-06", 7564.44}, {"2013-10-02", 38841.19}, {"2011-02-04", 25473.47}, {"2017-06-05", 21200.76}}, 4.79, "122011.7957163410171000005", "205.7651811908569801654952"},
    };
    for (const ReferenceCase& c : cases) {
        std::vector<DatedFlow> list;
        for (const Row& row : c.rows) list.push_back({*daysFromIso(row.date), row.amount});
        SCOPED_TRACE(c.xirr);
        const double xnpv = std::strtod(c.xnpv, nullptr);
        EXPECT_NEAR(datedNetPresentValue(list, c.rate), xnpv, 1e-9 * std::fabs(xnpv));
        const double xirr = std::strtod(c.xirr, nullptr);
        EXPECT_NEAR(*datedInternalRate(list), xirr, 1e-9 * std::max(1.0, std::fabs(xirr)));
    }
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// From tools/spreadsheet-reference.py, run once: LibreOffice Calc 7.4
// headless. Its XNPV and XIRR agree with this sheet to their digits (XIRR
// compared at 8 decimals of the fraction: Calc stops its iteration there).
// Its own help page prints 0.1828 and 323.02 for another table, which Calc
// itself does not give: that published value is wrong.
TEST(DatedCashFlows, AgreesWithLibreOffice) {
    struct Case {
        std::vector<Row> rows;
        double rate;
        double xnpv;
        double xirrFraction;
    };
    const Case cases[] = {
        {{{"2008-01-01", -10000}, {"2008-03-01", 2750}, {"2008-10-30", 4250}, {"2009-02-15", 3250}, {"2009-04-01", 2750}},
         9, 2086.64760203154, 0.373362533518832},
        {{{"2001-12-09", -78706.22}, {"2007-09-05", 8059.94}, {"2005-11-01", 39873.0}}, -2.638, -25055.7516453774,
         -0.11043412734744},
        {{{"2006-08-26", -59904.96}, {"2009-07-28", 16533.47}, {"2009-08-28", 33396.91}}, 26.398, -35062.8542006341,
         -0.0592843604359885},
    };
    for (const Case& c : cases) {
        std::vector<DatedFlow> list;
        for (const Row& row : c.rows) list.push_back({*daysFromIso(row.date), row.amount});
        EXPECT_NEAR(datedNetPresentValue(list, c.rate), c.xnpv, 1e-9 * std::fabs(c.xnpv));
        EXPECT_NEAR(*datedInternalRate(list) / 100, c.xirrFraction, 5e-9);
    }
}

}  // namespace
}  // namespace cambist
