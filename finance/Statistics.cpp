/*
 * Computes one- and two-variable statistics and four regression fits over rows of x and y. Every
 * sum goes through a compensated accumulator. Spreads and fits take a second pass over deviations
 * about the mean, scaled by the largest deviation, so that data near the double range neither
 * overflow nor keep the mean's rounding. oneVariable treats y as a non-negative frequency of x.
 * twoVariables counts each row once and stores a fit, or its refusal, for each model, for bestFit
 * and the forecasts to read.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace cambist {

namespace {

// Neumaier's compensated sum: the error of each addition is kept aside,
// so a long column loses no more than one rounding.
class ExactSum {
public:
    void add(double x) {
        const double t = sum_ + x;
        // The low bits of the smaller operand that are lost in t are recovered: adding 1 twice to
        // 1e16 leaves sum_ at 1e16 but compensation_ at 2, so value() is 1e16 + 2.
        compensation_ += std::fabs(sum_) >= std::fabs(x) ? (sum_ - t) + x : (x - t) + sum_;
        sum_ = t;
    }
    double value() const { return sum_ + compensation_; }

private:
    double sum_ = 0;
    double compensation_ = 0;
};

bool allFinite(std::span<const StatisticsRow> rows) {
    return std::all_of(rows.begin(), rows.end(),
                       [](const StatisticsRow& r) { return std::isfinite(r.x) && std::isfinite(r.y); });
}

// The sums of one weighted variable about its mean.
Spread spreadOf(std::span<const StatisticsRow> rows, double n, double (*value)(const StatisticsRow&),
                double (*weight)(const StatisticsRow&)) {
    ExactSum sum;
    ExactSum squares;
    for (const StatisticsRow& r : rows) {
        const double v = value(r);
        sum.add(weight(r) * v);
        squares.add(weight(r) * v * v);
    }
    Spread s;
    s.sum = sum.value();
    s.sumOfSquares = squares.value();
    // n is the caller's total weight, which need not be the row count.
    s.mean = s.sum / n;
    // Second pass: deviations about the mean, scaled by the largest so
    // that data near 1e300 square without overflow, and the mean's residue.
    double largest = 0;
    for (const StatisticsRow& r : rows) {
        if (weight(r) != 0) largest = std::max(largest, std::fabs(value(r) - s.mean));
    }
    // When all weighted values are equal the spread is 0; when a deviation overflowed it is
    // infinity.
    if (largest == 0 || !std::isfinite(largest)) {
        s.population = largest == 0 ? 0 : largest;
        if (n > 1) s.sample = s.population;
        return s;
    }
    ExactSum deviations;
    ExactSum squaredDeviations;
    for (const StatisticsRow& r : rows) {
        const double d = (value(r) - s.mean) / largest;
        deviations.add(weight(r) * d);
        squaredDeviations.add(weight(r) * d * d);
    }
    const double residue = deviations.value();
    // With an exact mean, the deviations' weighted sum would be 0; subtracting its square over n
    // removes the mean's rounding, and the floor at 0 keeps the root real. For 1, 2, 3 the mean is
    // 2 and the largest deviation 1, and the squares sum to 2: population sqrt(2/3) ≈ 0.816,
    // sample 1.
    const double scaled = std::max(0.0, squaredDeviations.value() - residue * residue / n);
    s.population = largest * std::sqrt(scaled / n);
    if (n > 1) s.sample = largest * std::sqrt(scaled / (n - 1));
    return s;
}

double xOf(const StatisticsRow& r) { return r.x; }
double yOf(const StatisticsRow& r) { return r.y; }
double one(const StatisticsRow&) { return 1; }

// Least squares of v on u over pairs, two passes about the means.
Fit leastSquares(std::span<const std::pair<double, double>> pairs) {
    const double n = static_cast<double>(pairs.size());
    if (pairs.size() < 2) return {FitRefusal::TooFewRows, 0, 0, std::nullopt};
    ExactSum su;
    ExactSum sv;
    for (const auto& [u, v] : pairs) {
        su.add(u);
        sv.add(v);
    }
    const double mu = su.value() / n;
    const double mv = sv.value() / n;
    // Deviations scaled by the largest of each: products of data near
    // 1e300 stay finite, and the slope and r are ratios of the same sums.
    double largestU = 0;
    double largestV = 0;
    for (const auto& [u, v] : pairs) {
        largestU = std::max(largestU, std::fabs(u - mu));
        largestV = std::max(largestV, std::fabs(v - mv));
    }
    // All x equal, or a deviation too large to hold, leaves no slope to fit.
    if (largestU == 0 || !std::isfinite(largestU)) return {FitRefusal::EqualX, 0, 0, std::nullopt};
    // Equal y values get a scale of 1, so the slope is 0, and r stays unset because svv is 0.
    const double scaleV = largestV > 0 && std::isfinite(largestV) ? largestV : 1;
    ExactSum suu;
    ExactSum svv;
    ExactSum suv;
    for (const auto& [u, v] : pairs) {
        const double du = (u - mu) / largestU;
        const double dv = (v - mv) / scaleV;
        suu.add(du * du);
        svv.add(dv * dv);
        suv.add(du * dv);
    }
    Fit fit;
    // For (1,2), (2,4), (3,6) the scaled deviations are -1, 0, 1 on both sides, so b = 2/2 * (2/1)
    // = 2, a = 4 - 2 * 2 = 0 and r = 1.
    fit.b = suv.value() / suu.value() * (scaleV / largestU);
    fit.a = mv - fit.b * mu;
    if (svv.value() > 0) fit.r = std::clamp(suv.value() / std::sqrt(suu.value() * svv.value()), -1.0, 1.0);
    return fit;
}

Fit fitModel(std::span<const StatisticsRow> rows, RegressionModel model) {
    const bool logX = model == RegressionModel::Logarithmic || model == RegressionModel::Power;
    const bool logY = model == RegressionModel::Exponential || model == RegressionModel::Power;
    std::vector<std::pair<double, double>> pairs;
    pairs.reserve(rows.size());
    for (const StatisticsRow& r : rows) {
        // The first row outside a logarithm's domain refuses the whole fit, with x checked before
        // y.
        if (logX && !(r.x > 0)) return {FitRefusal::XNotPositive, 0, 0, std::nullopt};
        if (logY && !(r.y > 0)) return {FitRefusal::YNotPositive, 0, 0, std::nullopt};
        pairs.emplace_back(logX ? std::log(r.x) : r.x, logY ? std::log(r.y) : r.y);
    }
    Fit fit = leastSquares(pairs);
    if (!fit.ok()) return fit;
    // ln y = ln a + x ln b, and ln y = ln a + b ln x.
    if (model == RegressionModel::Exponential) {
        // The straight-line fit of the logged data yields ln a and ln b, so they are exponentiated
        // here; r stays that of the logged data.
        fit.a = std::exp(fit.a);
        fit.b = std::exp(fit.b);
    } else if (model == RegressionModel::Power) {
        fit.a = std::exp(fit.a);
    }
    return fit;
}

}  // namespace

std::optional<OneVariable> oneVariable(std::span<const StatisticsRow> rows) {
    if (rows.empty() || !allFinite(rows)) return std::nullopt;
    ExactSum frequencies;
    for (const StatisticsRow& r : rows) {
        // y is a frequency here: a negative one refuses the whole list, and so does a total of 0.
        if (r.y < 0) return std::nullopt;
        frequencies.add(r.y);
    }
    const double n = frequencies.value();
    if (!(n > 0)) return std::nullopt;
    OneVariable result;
    result.n = n;
    result.x = spreadOf(rows, n, xOf, yOf);
    // A sample of one (or of total weight at most one) has no S.
    if (!(n > 1)) result.x.sample.reset();
    return result;
}

std::optional<TwoVariables> twoVariables(std::span<const StatisticsRow> rows) {
    if (rows.empty() || !allFinite(rows)) return std::nullopt;
    TwoVariables result;
    // Each row counts once, with weight one, whatever its y.
    result.n = static_cast<double>(rows.size());
    result.x = spreadOf(rows, result.n, xOf, one);
    result.y = spreadOf(rows, result.n, yOf, one);
    ExactSum products;
    for (const StatisticsRow& r : rows) products.add(r.x * r.y);
    result.sumOfProducts = products.value();
    // Fits are stored by the model's enum value, refused ones included, so any model can be looked
    // up later.
    for (const RegressionModel model : kRegressionModels) result.fits[static_cast<std::size_t>(model)] = fitModel(rows, model);
    return result;
}

std::optional<RegressionModel> TwoVariables::bestFit() const {
    std::optional<RegressionModel> best;
    // Starting below 0 lets a fit with r = 0 still win; on equal |r|, the model earlier in
    // kRegressionModels is kept.
    double largest = -1;
    for (const RegressionModel model : kRegressionModels) {
        const Fit& f = fit(model);
        if (!f.ok() || !f.r) continue;
        if (std::fabs(*f.r) > largest) {
            largest = std::fabs(*f.r);
            best = model;
        }
    }
    return best;
}

std::optional<double> forecastY(RegressionModel model, const Fit& fit, double x) {
    if (!fit.ok()) return std::nullopt;
    double y = NAN;
    switch (model) {
        case RegressionModel::Linear: y = fit.a + fit.b * x; break;
        // The logarithmic and power models have no value at x ≤ 0; any non-finite result, such as
        // an overflow in pow, gives none.
        case RegressionModel::Logarithmic: y = x > 0 ? fit.a + fit.b * std::log(x) : NAN; break;
        case RegressionModel::Exponential: y = fit.a * std::pow(fit.b, x); break;
        case RegressionModel::Power: y = x > 0 ? fit.a * std::pow(x, fit.b) : NAN; break;
    }
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

std::optional<double> forecastX(RegressionModel model, const Fit& fit, double y) {
    if (!fit.ok()) return std::nullopt;
    double x = NAN;
    switch (model) {
        // Each case inverts its model: x = (y - a) / b, exp((y - a) / b), ln(y / a) / ln b, or (y
        // / a)^(1 / b). A zero divisor or a logarithm outside its domain gives NaN, and so none.
        case RegressionModel::Linear: x = fit.b != 0 ? (y - fit.a) / fit.b : NAN; break;
        case RegressionModel::Logarithmic: x = fit.b != 0 ? std::exp((y - fit.a) / fit.b) : NAN; break;
        case RegressionModel::Exponential:
            x = y / fit.a > 0 && fit.b != 1 ? std::log(y / fit.a) / std::log(fit.b) : NAN;
            break;
        case RegressionModel::Power: x = y / fit.a > 0 && fit.b != 0 ? std::pow(y / fit.a, 1 / fit.b) : NAN; break;
    }
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace cambist
