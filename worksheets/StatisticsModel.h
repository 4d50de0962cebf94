// The statistics sheet's model: its rows as one variable with frequencies
// or as (x, y) pairs, and what the sheet lists of them, line by line: each
// a label, a value or the reason it has none, and what Use types for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Statistics.h"

namespace cambist {

enum class Variables : std::uint8_t { One, Two };

// Past this many rows the sheet computes away from the keys.
inline constexpr std::size_t kStatisticsRowsAtOnce = 100'000;
// The rows a sheet holds.
inline constexpr std::size_t kMaxStatisticsRows = 1'000'000;

struct StatisticsInput {
    Variables variables = Variables::Two;
    std::vector<StatisticsRow> rows;
    std::optional<double> forecastAtX;  // X' for the forecasts of Y'
    std::optional<double> forecastAtY;  // Y' for the forecasts of X'
};

// Why a line has no value.
enum class StatisticsGap : std::uint8_t {
    None,
    NoRows,          // the table is empty
    NotFinite,       // a value is not a finite number
    NoFrequency,     // one variable: the frequencies add up to 0, or one is negative
    OneObservation,  // S needs two observations
    XNotPositive,    // LN, PWR: an x at or below 0
    YNotPositive,    // EXP, PWR: a y at or below 0
    EqualX,          // every x the same: no slope
    TooFewRows,      // a regression needs two rows
    EqualY,          // every y the same: no r
    NoForecast,      // no X' or Y' given, or the curve has no value there
};

// What a line is; the view words it.
enum class StatisticsItem : std::uint8_t {
    N, MeanX, SampleX, PopulationX, SumX, SumSquaresX,
    MeanY, SampleY, PopulationY, SumY, SumSquaresY, SumXY,
    A, B, R, RSquared, ForecastY, ForecastX,
};

struct StatisticsLine {
    StatisticsItem item;
    std::optional<RegressionModel> model;  // for A … ForecastX
    std::optional<double> value;
    StatisticsGap gap = StatisticsGap::None;
    std::string typed;  // what Use types; empty when nothing
};

// The most data points a plot shows: past it, every k-th row.
inline constexpr std::size_t kMostPlottedPoints = 2'000;
// Points along a fitted curve.
inline constexpr std::size_t kCurvePoints = 200;

struct PlotPoint {
    double x = 0;
    double y = 0;
};

struct StatisticsResult {
    StatisticsGap gap = StatisticsGap::None;  // for the whole table
    std::vector<StatisticsLine> lines;
    std::optional<RegressionModel> bestFit;
    // For the scatter plot (two variables): the rows, thinned to at most
    // kMostPlottedPoints, and the best fit's curve across their x.
    std::vector<PlotPoint> plotted;
    std::vector<PlotPoint> curve;
};

StatisticsResult computeStatistics(const StatisticsInput& input);

// Why pasted rows were refused, whole.
enum class StatisticsPasteRefusal : std::uint8_t { None, NoRows, NotANumber, MissingY, TooManyFields, TooManyRows };

struct ReadStatisticsRows {
    std::vector<StatisticsRow> rows;
    StatisticsPasteRefusal refusal = StatisticsPasteRefusal::None;
    std::size_t line = 0;  // 1-based, when refused
    bool ok() const { return refusal == StatisticsPasteRefusal::None; }
};

// Rows from text a spreadsheet copies: a column of x, or x and y (or x and
// its frequency) separated by a tab, numbers as the locale with decimal
// writes them, a header line of words skipped. For one variable a lone x
// has the frequency 1; for two an empty y is refused with its line, never
// taken from another column.
ReadStatisticsRows readStatisticsRows(std::string_view text, char decimal, Variables variables);
// The rows as tab-separated text with a header, for the clipboard.
std::string statisticsRowsText(std::span<const StatisticsRow> rows, std::string_view xHeader, std::string_view yHeader,
                               char decimal);

}  // namespace cambist
