// One- and two-variable statistics with the four regressions of the
// financial calculators, computed exactly enough to trust every shown
// digit: means by compensated sums, spreads and products from deviations
// about the means (two passes), never Σx² − (Σx)²/n, which loses all
// digits for 1,999,999, 2,000,000, 2,000,001.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace cambist {

// A row: x and y, or for one variable x and its frequency.
struct StatisticsRow {
    double x = 0;
    double y = 1;
};

// The spread of one variable.
struct Spread {
    double mean = 0;
    std::optional<double> sample;      // S (n - 1); none for n = 1
    double population = 0;             // σ (n)
    double sum = 0;                    // Σx
    double sumOfSquares = 0;           // Σx²
};

// One variable: x weighted by its frequency y (whole or not, above 0).
struct OneVariable {
    double n = 0;  // Σ frequencies
    Spread x;
};

enum class RegressionModel { Linear, Logarithmic, Exponential, Power };
inline constexpr std::array<RegressionModel, 4> kRegressionModels = {
    RegressionModel::Linear, RegressionModel::Logarithmic, RegressionModel::Exponential, RegressionModel::Power};

// Why a model has no fit.
enum class FitRefusal {
    None,
    XNotPositive,  // LN and PWR take ln x
    YNotPositive,  // EXP and PWR take ln y
    EqualX,        // every x the same: no slope
    TooFewRows,    // fewer than two rows
};

// y = a + bx, a + b ln x, a·bˣ or a·x^b.
struct Fit {
    FitRefusal refusal = FitRefusal::None;
    double a = 0;
    double b = 0;
    std::optional<double> r;  // none when every y is the same
    bool ok() const { return refusal == FitRefusal::None; }
};

struct TwoVariables {
    double n = 0;
    Spread x;
    Spread y;
    double sumOfProducts = 0;  // Σxy
    std::array<Fit, 4> fits;   // in kRegressionModels' order
    // The model whose |r| is largest, among those that fit.
    std::optional<RegressionModel> bestFit() const;
    const Fit& fit(RegressionModel model) const { return fits[static_cast<std::size_t>(model)]; }
};

// None when no row has a frequency above 0, or a value is not finite.
std::optional<OneVariable> oneVariable(std::span<const StatisticsRow> rows);
// None for no rows or a value not finite.
std::optional<TwoVariables> twoVariables(std::span<const StatisticsRow> rows);

// The fitted curve at x, and the x where it reaches y (none where it
// has no value, or no single one).
std::optional<double> forecastY(RegressionModel model, const Fit& fit, double x);
std::optional<double> forecastX(RegressionModel model, const Fit& fit, double y);

}  // namespace cambist
