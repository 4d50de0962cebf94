// Statistics and regressions against 40-digit values (tools/
// statistics-reference.py) of the same doubles, the calculators' failure
// cases (1,999,999 to 2,000,001, whose S the one-pass formula makes 0) and
// the data restrictions of each model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Statistics.h"
#include "StatisticsModel.h"

namespace cambist {
namespace {

// The bound is relative, 1e-13 of the wanted value, with 1e-300 added so that a wanted 0 is held
// to a bound that is all but exact.
void expectClose(double got, double want, const char* what) {
    EXPECT_NEAR(got, want, std::fabs(want) * 1e-13 + 1e-300) << what;
}

// Each x column varies by little next to its size, or spans 600 orders of magnitude. For 1999999,
// 2000000 and 2000001 the deviations are −1, 0 and 1: S = √(2/2) = 1 and σ = √(2/3) = 0.8165. The
// y means and spreads come from the same rows.
TEST(Statistics, SpreadsAreExactWhereTheOnePassFormulaLosesEveryDigit) {
    struct Case {
        std::vector<StatisticsRow> rows;
        double meanX, sampleX, populationX, meanY, sampleY;
    };
    // In the wide case the mean is dominated by 1e300 / 5 = 2e299; the smaller terms vanish next
    // to it.
    const Case cases[] = {
        {{{1999999, 1}, {2000000, 2}, {2000001, 4}}, 2000000, 1, 0.81649658092772603, 2.3333333333333333, 1.5275252316519467},
        {{{1e9 - 1, 3}, {1e9, 5}, {1e9 + 1, 4}}, 1e9, 1, 0.81649658092772603, 4, 1},
        {{{1e-300, 1}, {1e-100, 2}, {1, 3}, {1e100, 5}, {1e300, 8}}, 2.0000000000000001e+299, 4.4721359549995796e+299,
         4.0000000000000002e+299, 3.8, 2.7748873851023216},
    };
    for (const Case& c : cases) {
        const auto two = twoVariables(c.rows);
        ASSERT_TRUE(two);
        expectClose(two->x.mean, c.meanX, "mean x");
        ASSERT_TRUE(two->x.sample);
        expectClose(*two->x.sample, c.sampleX, "Sx");
        expectClose(two->x.population, c.populationX, "sigma x");
        expectClose(two->y.mean, c.meanY, "mean y");
        expectClose(*two->y.sample, c.sampleY, "Sy");
    }
}

// Fits all four models to one rising series and checks a, b and r for each. Each fit is then
// driven forward to y and back to x.
TEST(Statistics, TheFourRegressions) {
    // y = 2.5, 3.7, 5.5, 7.9, 11.8, 17.0 at x = 1 … 6.
    const std::vector<StatisticsRow> rows = {{1, 2.5}, {2, 3.7}, {3, 5.5}, {4, 7.9}, {5, 11.8}, {6, 17.0}};
    const auto two = twoVariables(rows);
    ASSERT_TRUE(two);
    struct Want {
        RegressionModel model;
        double a, b, r;
    };
    const Want wants[] = {
        {RegressionModel::Linear, -1.8533333333333333, 2.8342857142857143, 0.96676180575874892},
        {RegressionModel::Logarithmic, 0.10667662275139159, 7.2591756606448191, 0.87701915401159385},
        {RegressionModel::Exponential, 1.7165590935621292, 1.4675594692694995, 0.99990724578138002},
        {RegressionModel::Power, 2.0780986249748555, 1.0500932306568771, 0.96951379008320766},
    };
    for (const Want& w : wants) {
        const Fit& fit = two->fit(w.model);
        ASSERT_TRUE(fit.ok());
        expectClose(fit.a, w.a, "a");
        expectClose(fit.b, w.b, "b");
        expectClose(*fit.r, w.r, "r");
        // The forecasts invert each other.
        const auto y = forecastY(w.model, fit, 4.5);
        ASSERT_TRUE(y);
        const auto x = forecastX(w.model, fit, *y);
        ASSERT_TRUE(x);
        EXPECT_NEAR(*x, 4.5, 1e-12);
    }
    // Exponential has the largest r of the four, 0.99990724.
    EXPECT_EQ(two->bestFit(), RegressionModel::Exponential);
    // The sum of products is 2.5 + 7.4 + 16.5 + 31.6 + 59 + 102 = 219.
    expectClose(two->sumOfProducts, 1 * 2.5 + 2 * 3.7 + 3 * 5.5 + 4 * 7.9 + 5 * 11.8 + 6 * 17.0, "sum xy");
}

TEST(Statistics, WideAndNearlyCollinearData) {
    const std::vector<StatisticsRow> wide = {{1e-300, 1}, {1e-100, 2}, {1, 3}, {1e100, 5}, {1e300, 8}};
    const auto w = twoVariables(wide);
    ASSERT_TRUE(w);
    // The linear slope through x values up to 1e300 is about 5.25e-300 and still holds its digits.
    expectClose(w->fit(RegressionModel::Linear).b, 5.2499999999999997e-300, "LIN b");
    expectClose(*w->fit(RegressionModel::Linear).r, 0.84611411222664931, "LIN r");
    expectClose(w->fit(RegressionModel::Power).b, 0.0015536049848239342, "PWR b");
    expectClose(*w->fit(RegressionModel::Power).r, 0.99325812070382086, "PWR r");
    // Two y values sit 1e-9 off the line y = 1 + 2x; the intercept moves by 4e-10 while the slope
    // stays 2.
    const std::vector<StatisticsRow> collinear = {{1, 3}, {2, 5.000000001}, {3, 7}, {4, 9.000000001}, {5, 11}};
    const auto c = twoVariables(collinear);
    expectClose(c->fit(RegressionModel::Linear).a, 1.0000000004, "LIN a");
    expectClose(c->fit(RegressionModel::Linear).b, 2.0, "LIN b");
    expectClose(*c->fit(RegressionModel::Exponential).r, 0.98220493196015417, "EXP r");
}

// In one-variable data each row's second value is a frequency, so n = 2 + 3 + 1 = 6, the sum is 4
// + 12 + 10 = 26 and the sum of squares is 156. σ divides by n and S by n − 1.
TEST(Statistics, OneVariableWithFrequencies) {
    // 2 twice, 4 three times, 10 once: n 6, mean 26/6.
    const std::vector<StatisticsRow> rows = {{2, 2}, {4, 3}, {10, 1}};
    const auto one = oneVariable(rows);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->n, 6);
    expectClose(one->x.mean, 26.0 / 6, "mean");
    expectClose(one->x.sum, 26, "sum");
    expectClose(one->x.sumOfSquares, 8 + 48 + 100, "sum of squares");
    // Σ(x - mean)² = 156 - 26²/6 = 43.333…
    expectClose(one->x.population, std::sqrt((156 - 676.0 / 6) / 6), "sigma");
    expectClose(*one->x.sample, std::sqrt((156 - 676.0 / 6) / 5), "S");
}

// One two-variable row has a population spread of 0 but no S and no fit. As one-variable data, a
// frequency of 1 leaves no S, and a frequency of 7 gives an S of 0.
TEST(Statistics, WhatHasNoValueSaysSo) {
    // One row: no S, no fit.
    const std::vector<StatisticsRow> single = {{5, 7}};
    const auto s = twoVariables(single);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->x.sample);
    EXPECT_EQ(s->x.population, 0);
    EXPECT_EQ(s->fit(RegressionModel::Linear).refusal, FitRefusal::TooFewRows);
    const std::vector<StatisticsRow> once = {{5, 1}};
    EXPECT_FALSE(oneVariable(once)->x.sample);
    EXPECT_EQ(oneVariable(single)->x.sample, 0.0);  // 5 seven times
    // Equal x: no slope. x at or below 0: no LN or PWR; y at or below 0: no EXP or PWR.
    const std::vector<StatisticsRow> equalX = {{3, 1}, {3, 2}, {3, 4}};
    EXPECT_EQ(twoVariables(equalX)->fit(RegressionModel::Linear).refusal, FitRefusal::EqualX);
    // x = −1 bars LN and PWR, and y = −3 bars EXP; PWR, barred by both, reports the x reason.
    // Linear is left as the only model and so is the best fit.
    const std::vector<StatisticsRow> signs = {{-1, 2}, {2, -3}, {3, 5}};
    const auto t = twoVariables(signs);
    EXPECT_TRUE(t->fit(RegressionModel::Linear).ok());
    EXPECT_EQ(t->fit(RegressionModel::Logarithmic).refusal, FitRefusal::XNotPositive);
    EXPECT_EQ(t->fit(RegressionModel::Exponential).refusal, FitRefusal::YNotPositive);
    EXPECT_EQ(t->fit(RegressionModel::Power).refusal, FitRefusal::XNotPositive);
    EXPECT_EQ(t->bestFit(), RegressionModel::Linear);
    // Equal y: a slope of 0 and no r.
    const std::vector<StatisticsRow> flat = {{1, 4}, {2, 4}, {3, 4}};
    EXPECT_FALSE(twoVariables(flat)->fit(RegressionModel::Linear).r);
    EXPECT_FALSE(twoVariables(flat)->bestFit());
    EXPECT_FALSE(forecastX(RegressionModel::Linear, twoVariables(flat)->fit(RegressionModel::Linear), 5));
    // No rows, a value not finite, no frequency: nothing.
    EXPECT_FALSE(twoVariables({}));
    const std::vector<StatisticsRow> infinite = {{1, INFINITY}};
    EXPECT_FALSE(twoVariables(infinite));
    const std::vector<StatisticsRow> noFrequency = {{1, 0}, {2, 0}};
    EXPECT_FALSE(oneVariable(noFrequency));
}

// 1,000,000 = 3 × 333,333 + 1, so the offset −1 (i mod 3 = 0) occurs once more than 0 and +1. The
// offsets then sum to −1, which gives the mean 1e9 − 1e-6.
TEST(Statistics, AMillionRowsKeepTheirDigits) {
    // 1,000,000 rows of 1e9 + (i mod 3) - 1: the mean 1e9 exactly and S just over sqrt(2/3).
    std::vector<StatisticsRow> rows(1'000'000);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {1e9 + static_cast<double>(i % 3) - 1, 1};
    const auto one = oneVariable(rows);
    ASSERT_TRUE(one);
    // 333,334 rows at -1, 333,333 at 0 and at +1: the mean is 1e9 - 1/1,000,000.
    expectClose(one->x.mean, 1e9 - 1e-6, "mean");
    // Each deviation from that mean is the offset plus 1e-6. The sample variance divides their
    // squared sum by n − 1 = 999,999.
    const double ss = 333334 * std::pow(-1 + 1e-6, 2) + 333333 * std::pow(1e-6, 2) + 333333 * std::pow(1 + 1e-6, 2);
    EXPECT_NEAR(*one->x.sample, std::sqrt(ss / 999999), 1e-12);
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// A linear scan for the line with this item and model. A model of nullopt matches only lines that
// have no model, and nullptr means no such line, which the tests read as the item being absent.
const StatisticsLine* find(const StatisticsResult& r, StatisticsItem item,
                           std::optional<RegressionModel> model = std::nullopt) {
    for (const StatisticsLine& l : r.lines) {
        if (l.item == item && l.model == model) return &l;
    }
    return nullptr;
}

// With forecastAtX set to 7 and no y given, each model forecasts y while the x forecasts are left
// empty.
TEST(StatisticsModel, LinesWithTheirValuesAndWhatUseTypes) {
    StatisticsInput input;
    input.rows = {{1, 2.5}, {2, 3.7}, {3, 5.5}, {4, 7.9}, {5, 11.8}, {6, 17.0}};
    input.forecastAtX = 7;
    const StatisticsResult r = computeStatistics(input);
    EXPECT_EQ(r.gap, StatisticsGap::None);
    EXPECT_EQ(r.bestFit, RegressionModel::Exponential);
    // Typed texts keep at most twelve significant digits, as "2.83428571429" shows.
    EXPECT_EQ(find(r, StatisticsItem::N)->typed, "6");
    EXPECT_EQ(find(r, StatisticsItem::MeanX)->typed, "3.5");
    EXPECT_EQ(find(r, StatisticsItem::B, RegressionModel::Linear)->typed, "2.83428571429");
    // EXP at x = 7: 1.71655909356 · 1.46755946927^7.
    const StatisticsLine* y = find(r, StatisticsItem::ForecastY, RegressionModel::Exponential);
    ASSERT_TRUE(y->value);
    EXPECT_NEAR(*y->value, 1.7165590935621292 * std::pow(1.4675594692694995, 7), 1e-11);
    // No Y' given: no X' forecast, and it says why.
    const StatisticsLine* x = find(r, StatisticsItem::ForecastX, RegressionModel::Linear);
    EXPECT_FALSE(x->value);
    EXPECT_EQ(x->gap, StatisticsGap::NoForecast);
    EXPECT_TRUE(x->typed.empty());
}

// A gap in the whole table yields no lines at all. A negative frequency is refused as no
// frequency, just as a zero one is.
TEST(StatisticsModel, GapsForTheTableAndForEachModel) {
    struct Case {
        Variables variables;
        std::vector<StatisticsRow> rows;
        StatisticsGap table;
    };
    const Case cases[] = {
        {Variables::Two, {}, StatisticsGap::NoRows},
        {Variables::Two, {{1, NAN}}, StatisticsGap::NotFinite},
        {Variables::One, {{1, 0}}, StatisticsGap::NoFrequency},
        {Variables::One, {{1, -2}, {3, 5}}, StatisticsGap::NoFrequency},
    };
    for (const Case& c : cases) {
        const StatisticsResult r = computeStatistics({c.variables, c.rows, std::nullopt, std::nullopt});
        EXPECT_EQ(r.gap, c.table);
        EXPECT_TRUE(r.lines.empty());
    }
    // Both forecasts are given at 1.0, so the linear y forecast has a value while the models
    // barred by sign carry their reason on each line.
    const StatisticsResult signs = computeStatistics({Variables::Two, {{-1, 2}, {2, -3}, {3, 5}}, 1.0, 1.0});
    EXPECT_EQ(find(signs, StatisticsItem::A, RegressionModel::Logarithmic)->gap, StatisticsGap::XNotPositive);
    EXPECT_EQ(find(signs, StatisticsItem::R, RegressionModel::Exponential)->gap, StatisticsGap::YNotPositive);
    EXPECT_TRUE(find(signs, StatisticsItem::ForecastY, RegressionModel::Linear)->value);
    const StatisticsResult single = computeStatistics({Variables::Two, {{5, 7}}, std::nullopt, std::nullopt});
    EXPECT_EQ(find(single, StatisticsItem::SampleX)->gap, StatisticsGap::OneObservation);
    EXPECT_EQ(find(single, StatisticsItem::B, RegressionModel::Linear)->gap, StatisticsGap::TooFewRows);
    // Two rows of equal y give a linear slope line of 0 whose r line reports EqualY.
    const StatisticsResult flat = computeStatistics({Variables::Two, {{1, 4}, {2, 4}}, std::nullopt, std::nullopt});
    EXPECT_EQ(find(flat, StatisticsItem::R, RegressionModel::Linear)->gap, StatisticsGap::EqualY);
    EXPECT_EQ(find(flat, StatisticsItem::B, RegressionModel::Linear)->value, 0.0);
    // One variable: n is the sum of the frequencies; there are no y lines and no fits.
    const StatisticsResult one = computeStatistics({Variables::One, {{2, 2}, {4, 3}, {10, 1}}, std::nullopt, std::nullopt});
    // One-variable N is the frequency sum 2 + 3 + 1; y lines and fit lines are absent, not empty.
    EXPECT_EQ(find(one, StatisticsItem::N)->value, 6.0);
    EXPECT_FALSE(find(one, StatisticsItem::MeanY));
    EXPECT_FALSE(find(one, StatisticsItem::A, RegressionModel::Linear));
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// With ',' as the decimal sign, '.' reads as a group separator, so "1.000,5" is 1000.5. The header
// line and the blank line yield no rows, which leaves three.
TEST(StatisticsModel, PastedRowsReadAsASpreadsheetCopiesThem) {
    const auto two = readStatisticsRows("x\ty\n1\t2,5\n1.000,5\t-3\n\n4\t5\n", ',', Variables::Two);
    ASSERT_TRUE(two.ok());
    ASSERT_EQ(two.rows.size(), 3U);
    EXPECT_EQ(two.rows[0].y, 2.5);
    EXPECT_EQ(two.rows[1].x, 1000.5);
    // One variable: a column of values, each once, or values and frequencies.
    const auto column = readStatisticsRows("7\n8\t3\n", '.', Variables::One);
    ASSERT_TRUE(column.ok());
    EXPECT_EQ(column.rows[0].y, 1);
    EXPECT_EQ(column.rows[1].y, 3);
    struct Refused {
        const char* text;
        Variables variables;
        StatisticsPasteRefusal why;
        std::size_t line;
    };
    // line counts from 1 and is 0 when no single line is to blame. "1,000" is accepted under a
    // point locale.
    const Refused refused[] = {
        {"1\t2\n3\t\n", Variables::Two, StatisticsPasteRefusal::MissingY, 2},  // an empty cell
        {"1\t2\nn/a\t4\n", Variables::Two, StatisticsPasteRefusal::NotANumber, 2},
        {"1\t2\t3\n", Variables::Two, StatisticsPasteRefusal::TooManyFields, 1},
        {"x\ty\n", Variables::Two, StatisticsPasteRefusal::NoRows, 0},
        {"1,000\t2\n", Variables::Two, StatisticsPasteRefusal::None, 0},
    };
    for (const Refused& r : refused) {
        const auto read = readStatisticsRows(r.text, '.', r.variables);
        EXPECT_EQ(read.refusal, r.why) << r.text;
        EXPECT_EQ(read.line, r.line) << r.text;
    }
    // Copy gives every digit back, with the locale's sign.
    const std::vector<StatisticsRow> rows = {{0.1 + 0.2, 1e-300}, {-2.5, 3}};
    // The text has a header and tab-separated rows that keep each double's shortest exact digits
    // with the locale's sign. Reading it back gives the same doubles bit for bit.
    EXPECT_EQ(statisticsRowsText(rows, "x", "y", ','), "x\ty\n0,30000000000000004\t1e-300\n-2,5\t3\n");
    const auto back = readStatisticsRows(statisticsRowsText(rows, "x", "y", ','), ',', Variables::Two);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.rows[0].x, 0.1 + 0.2);
    EXPECT_EQ(back.rows[0].y, 1e-300);
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// LibreOffice Calc's functions (LINEST's first row too) on random data (tools/statistics-spreadsheet.py),
// to the 15 digits it gives.
TEST(Statistics, AgreeWithLibreOfficeCalc) {
    // 24 random pairs. The checks are relative, to 1e-14 of each spreadsheet value; RSQ is
    // compared as r squared, and the LINEST pair repeats SLOPE and INTERCEPT.
    const std::vector<StatisticsRow> rows = {
        {11.707, 9.3},   {11.798, 8.697}, {21.234, 19.31},  {19.064, 15.647}, {31.341, 43.035}, {34.955, 61.049},
        {23.941, 23.721}, {5.228, 4.634}, {14.098, 11.794}, {8.77, 6.157},    {31.415, 43.762}, {5.038, 5.401},
        {0.851, 3.625},  {2.741, 4.406}, {4.556, 4.51},     {27.931, 36.178}, {35.074, 59.225}, {8.799, 6.28},
        {36.539, 79.709}, {1.923, 3.449}, {31.066, 42.691}, {3.185, 4.534},   {0.947, 3.753},   {33.022, 54.262}};
    const auto two = twoVariables(rows);
    ASSERT_TRUE(two);
    const auto near = [](double got, double calc, const char* what) { EXPECT_NEAR(got, calc, std::fabs(calc) * 1e-14) << what; };
    near(*two->x.sample, 1.29604004013536E+01, "STDEV x");
    near(two->x.population, 1.26875193053356E+01, "STDEVP x");
    near(*two->y.sample, 2.31250488785617E+01, "STDEV y");
    const Fit& lin = two->fit(RegressionModel::Linear);
    near(lin.b, 1.67674742971690E+00, "SLOPE");
    near(lin.a, -5.18031765467374E+00, "INTERCEPT");
    near(*lin.r * *lin.r, 8.83093763399642E-01, "RSQ");
    near(*forecastY(RegressionModel::Linear, lin, 17.5), 2.41627623653719E+01, "FORECAST");
    near(lin.b, 1.67674742971690E+00, "LINEST m");
    near(lin.a, -5.18031765467374E+00, "LINEST b");
    // LOGEST fits y = b·m^x: Calc's m is EXP's b, its b EXP's a.
    const Fit& exp = two->fit(RegressionModel::Exponential);
    near(exp.b, 1.08777870679100E+00, "LOGEST m");
    near(exp.a, 3.25384205470355E+00, "LOGEST b");
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// 5000 points on y = 3 + 2x are thinned to between half of kMostPlottedPoints and all of them. The
// best fit's curve runs from the first x to the last, ending at 3 + 2 × 4999 = 10001.
TEST(StatisticsModel, APlotOfThinnedRowsAndTheBestFitsCurve) {
    StatisticsInput input;
    for (int i = 0; i < 5000; ++i) input.rows.push_back({static_cast<double>(i), 3 + 2.0 * i});
    const StatisticsResult r = computeStatistics(input);
    EXPECT_LE(r.plotted.size(), kMostPlottedPoints);
    EXPECT_GE(r.plotted.size(), kMostPlottedPoints / 2);
    ASSERT_EQ(r.bestFit, RegressionModel::Linear);
    ASSERT_EQ(r.curve.size(), kCurvePoints);
    EXPECT_EQ(r.curve.front().x, 0);
    EXPECT_EQ(r.curve.back().x, 4999);
    EXPECT_NEAR(r.curve.back().y, 3 + 2.0 * 4999, 1e-9);
    // One variable: no plot.
    input.variables = Variables::One;
    EXPECT_TRUE(computeStatistics(input).plotted.empty());
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// Microsoft's worked examples for its spreadsheet functions, to the digits
// the help pages print: SLOPE, INTERCEPT and RSQ of one data set, FORECAST
// of another, STDEV.S and STDEV.P of ten breaking strengths.
TEST(Statistics, MicrosoftsWorkedExamples) {
    // SLOPE and RSQ use all seven rows and INTERCEPT uses the first five. The strengths each take
    // a frequency of 1, so S and σ follow from the ten values alone.
    const std::vector<StatisticsRow> rows = {{6, 2}, {5, 3}, {11, 9}, {7, 1}, {5, 8}, {4, 7}, {4, 5}};
    const auto two = twoVariables(rows);
    ASSERT_TRUE(two);
    const Fit& lin = two->fit(RegressionModel::Linear);
    EXPECT_NEAR(lin.b, 0.305555556, 5e-10) << "SLOPE";
    EXPECT_NEAR(*lin.r * *lin.r, 0.05795, 5e-6) << "RSQ";
    const std::vector<StatisticsRow> five(rows.begin(), rows.begin() + 5);
    EXPECT_NEAR(twoVariables(five)->fit(RegressionModel::Linear).a, 0.0483871, 5e-8) << "INTERCEPT";
    const std::vector<StatisticsRow> forecast = {{20, 6}, {28, 7}, {31, 9}, {38, 15}, {40, 21}};
    const auto f = twoVariables(forecast);
    EXPECT_NEAR(*forecastY(RegressionModel::Linear, f->fit(RegressionModel::Linear), 30), 10.607253, 5e-7) << "FORECAST";
    std::vector<StatisticsRow> strengths;
    for (const double x : {1345, 1301, 1368, 1322, 1310, 1370, 1318, 1350, 1303, 1299}) strengths.push_back({x, 1});
    const auto one = oneVariable(strengths);
    EXPECT_NEAR(*one->x.sample, 27.46391572, 5e-9) << "STDEV.S";
    EXPECT_NEAR(one->x.population, 26.05455814, 5e-9) << "STDEV.P";
}

}  // namespace
}  // namespace cambist
