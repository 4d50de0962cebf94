#include "Tvm.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "RootSearch.h"
#include "TvmRates.h"

namespace cambist {

namespace {

using Extended = long double;

// The factors of the balance at periodic rate i over n periods: discount
// v^n, the annuity (1 - v^n) / i, the accumulation ((1 + i)^n - 1) / i, and
// the timing factor 1 + i k. In extended precision: over long horizons the
// exponent n log(1 + i) multiplies the last bits of the logarithm by n.
struct Factors {
    Extended discount;
    Extended annuity;
    Extended accumulation;
    Extended timing;
};

// Whether log1p and expm1 can take the rate: above -100 % and finite.
bool loggable(Extended i) { return i > -1 && std::isfinite(i); }

Factors factors(double n, Extended i, bool inAdvance) {
    if (i == 0) return {1, n, n, 1};
    const Extended log = std::log1p(i);
    const Extended exponent = n * log;
    return {std::exp(-exponent), -std::expm1(-exponent) / i, std::expm1(exponent) / i, inAdvance ? 1 + i : 1};
}

// c * f, and 0 for a zero coefficient even where f overflowed.
Extended times(Extended c, Extended f) { return c == 0 ? 0.0L : c * f; }

// The closed forms in the plain powers of r = 1 + i, for rates that have no
// logarithm (at or below -100 %, infinite or not a number): the values a
// whole N gives there, and NaN as the powers give it.
double plainPV(const TvmRegisters& reg, double i, double pmt) {
    const double r = i + 1;
    const double a = pmt / r * (1 - std::pow(r, -reg.n));
    const double b = 1 - 1 / r;
    return -(a / b + reg.fv / std::pow(r, reg.n));
}

double plainFV(const TvmRegisters& reg, double i, double pmt) {
    const double r = i + 1;
    const double a = pmt / r * (1 - std::pow(r, -reg.n));
    const double b = 1 - 1 / r;
    return (-(a / b + reg.pv)) * std::pow(r, reg.n);
}

double timedPayment(const TvmRegisters& reg, double i) { return reg.inAdvance() ? reg.pmt * (1 + i) : reg.pmt; }

// Whether a payment or an FV that is not zero discounts to exactly zero at
// i: a value that underflowed there balances nothing, however zero it looks.
bool termsVanish(const TvmRegisters& reg, Extended i) {
    if (i == 0 || !loggable(i)) return false;
    const Factors f = factors(reg.n, i, reg.inAdvance());
    return (reg.pmt != 0 && static_cast<double>(times(reg.pmt * f.timing, f.annuity)) == 0) ||
           (reg.fv != 0 && static_cast<double>(times(reg.fv, f.discount)) == 0);
}

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double solvePV(const TvmRegisters& reg) {
    const Extended i = extendedPeriodicRate(reg);
    if (i == 0) return -std::fma(reg.pmt, reg.n, reg.fv);
    if (!loggable(i)) return plainPV(reg, static_cast<double>(i), timedPayment(reg, static_cast<double>(i)));
    const Factors f = factors(reg.n, i, reg.inAdvance());
    return static_cast<double>(-(times(reg.pmt * f.timing, f.annuity) + times(reg.fv, f.discount)));
}

// FV = -(PV + (PV i + PMT (1 + i k)) S): the first factor is what each
// period's payment leaves of the interest, zero for an interest-only loan,
// which so keeps its value exactly however long it runs.
double solveFV(const TvmRegisters& reg) {
    const Extended i = extendedPeriodicRate(reg);
    if (i == 0) return -std::fma(reg.pmt, reg.n, reg.pv);
    if (!loggable(i)) return plainFV(reg, static_cast<double>(i), timedPayment(reg, static_cast<double>(i)));
    const Factors f = factors(reg.n, i, reg.inAdvance());
    const Extended perPeriod = reg.pv * i + reg.pmt * f.timing;
    return static_cast<double>(-(reg.pv + times(perPeriod, f.accumulation)));
}

std::optional<double> solveIY(const TvmRegisters& reg) {
    const double pv = reg.pv;
    if (std::fabs(pv) < EPSILON && std::fabs(reg.fv) < EPSILON) {
        return std::nullopt;
    }
    // Ordered comparisons: a NaN on either side is no crossing.
    const auto crosses = [pv](double end, double mid) {
        return (end > pv && mid < pv) || (end < pv && mid > pv);
    };
    TvmRegisters at = reg;
    return bisectKeyRange(
        [&at, pv](double iy) {
            at.iy = iy;
            const double value = solvePV(at);
            // Equal to a PV of 0 only because the terms underflowed: no balance.
            return value == 0 && pv == 0 && termsVanish(at, extendedPeriodicRate(at)) ? kNoValue : value;
        },
        pv, crosses);
}

std::optional<double> solvePMT(const TvmRegisters& reg) {
    if (reg.n == 0) return std::nullopt;
    const Extended i = extendedPeriodicRate(reg);
    double pmt;
    if (i == 0) {
        pmt = -(reg.pv + reg.fv) / reg.n;
    } else if (!loggable(i)) {
        return std::nullopt;
    } else {
        const Factors f = factors(reg.n, i, reg.inAdvance());
        pmt = static_cast<double>(-(reg.pv + times(reg.fv, f.discount)) / (f.annuity * f.timing));
    }
    if (!std::isfinite(pmt)) return std::nullopt;
    return pmt;
}

std::optional<double> solveN(const TvmRegisters& reg) {
    const Extended i = extendedPeriodicRate(reg);
    double n;
    if (i == 0) {
        if (reg.pmt == 0) return std::nullopt;
        n = -(reg.pv + reg.fv) / reg.pmt;
    } else {
        // v^N = (a + PV) / (a - FV) with a = PMT (1 + i k) / i; taken as
        // log1p of (PV + FV) / (a - FV), which keeps its digits when the
        // ratio is close to 1.
        if (!loggable(i)) return std::nullopt;
        const Extended a = reg.pmt * (reg.inAdvance() ? 1 + i : 1) / i;
        const Extended excess = (reg.pv + reg.fv) / (a - reg.fv);
        if (!(excess > -1) || !std::isfinite(excess)) return std::nullopt;
        n = static_cast<double>(-std::log1p(excess) / std::log1p(i));
    }
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

TvmBalance tvmBalance(const TvmRegisters& reg, double i) {
    if (i == 0) {
        const double payments = reg.pmt * reg.n;
        return {reg.pv + payments + reg.fv, std::fabs(reg.pv) + std::fabs(payments) + std::fabs(reg.fv)};
    }
    if (!loggable(i)) return {std::numeric_limits<double>::quiet_NaN(), 0};
    const Factors f = factors(reg.n, i, reg.inAdvance());
    const double payments = static_cast<double>(times(reg.pmt * f.timing, f.annuity));
    const double last = static_cast<double>(times(reg.fv, f.discount));
    return {reg.pv + payments + last, std::fabs(reg.pv) + std::fabs(payments) + std::fabs(last)};
}

namespace {

// The balance as a function of x = log(1 + i), so that the whole range of
// rates above -100 % is one line with no end but its own.
double balanceAtLog(const TvmRegisters& reg, double x) {
    if (x == 0) return tvmBalance(reg, 0).value;
    const double i = std::expm1(x);
    const double value = tvmBalance(reg, i).value;
    return value == 0 && termsVanish(reg, i) ? kNoValue : value;
}

}  // namespace

std::vector<double> balancingRates(const TvmRegisters& reg) {
    // Samples of x = log(1 + i) from -30 (a rate of -100 % to thirteen
    // digits) to 12 (about 16 million percent per period), x = 0 among them.
    constexpr int kLowest = -3000;
    constexpr int kHighest = 1200;
    constexpr double kStep = 0.01;
    std::vector<double> xs;
    std::vector<double> values;
    xs.reserve(kHighest - kLowest + 1);
    values.reserve(kHighest - kLowest + 1);
    for (int k = kLowest; k <= kHighest; ++k) {
        xs.push_back(k * kStep);
        values.push_back(balanceAtLog(reg, xs.back()));
    }
    // At 0 % the zero-rate form may balance to within rounding.
    const TvmBalance atZero = tvmBalance(reg, 0);
    const std::size_t zeroIndex = static_cast<std::size_t>(-kLowest);
    const bool zeroBalances = std::fabs(atZero.value) <= 1e-12 * atZero.scale;
    const std::vector<double> roots = zerosOfSamples(
        [&reg](double x) { return balanceAtLog(reg, x); }, xs, values,
        [zeroIndex, zeroBalances](std::size_t k) { return k == zeroIndex && zeroBalances; });
    std::vector<double> rates;
    for (const double x : roots) rates.push_back(x == 0 ? 0.0 : quotedRate(std::expm1(x), reg.py, reg.cy));
    return rates;
}

}  // namespace cambist
