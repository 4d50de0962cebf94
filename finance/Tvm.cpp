#include "Tvm.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
        [&at](double iy) {
            at.iy = iy;
            return solvePV(at);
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
    return x == 0 ? tvmBalance(reg, 0).value : tvmBalance(reg, std::expm1(x)).value;
}

// Bisection of [lo, hi], whose ends' balances have strictly opposite signs,
// down to adjacent doubles.
double bisectLog(const TvmRegisters& reg, double lo, double hi) {
    double atLo = balanceAtLog(reg, lo);
    for (int step = 0; step < 200; ++step) {
        const double mid = lo + (hi - lo) * 0.5;
        if (mid <= lo || mid >= hi) break;
        const double atMid = balanceAtLog(reg, mid);
        if (atMid == 0) return mid;
        if ((atMid < 0) == (atLo < 0)) {
            lo = mid;
            atLo = atMid;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) * 0.5;
}

// The extreme of the balance inside [lo, hi], where the samples turned, by
// golden-section search; towards = +1 for a maximum, -1 for a minimum.
double extremeLog(const TvmRegisters& reg, double lo, double hi, double towards) {
    constexpr double kGolden = 0.6180339887498949;
    for (int step = 0; step < 120 && hi - lo > 1e-15 * std::max(1.0, std::fabs(lo)); ++step) {
        const double a = hi - kGolden * (hi - lo);
        const double b = lo + kGolden * (hi - lo);
        if (towards * balanceAtLog(reg, a) > towards * balanceAtLog(reg, b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return lo + (hi - lo) * 0.5;
}

}  // namespace

std::vector<double> balancingRates(const TvmRegisters& reg) {
    // Samples of x = log(1 + i) from -30 (a rate of -100 % to thirteen
    // digits) to 12 (about 16 million percent per period), with x = 0 among
    // them; the signs between samples bracket the roots, and a turn of the
    // samples towards zero is searched for two roots closer than a step.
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
    std::vector<double> roots;
    const TvmBalance atZero = tvmBalance(reg, 0);
    const bool zeroBalances = std::fabs(atZero.value) <= 1e-12 * atZero.scale;
    const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const int here = sign(values[k]);
        if (!std::isfinite(values[k])) continue;
        if ((xs[k] == 0 && zeroBalances) || here == 0) {
            roots.push_back(xs[k]);
            // A second root may lie between this one and a neighbour: the
            // balance just beside the root and at the neighbour differ in
            // sign.
            for (const std::size_t neighbour : {k - 1, k + 1}) {
                if (neighbour >= xs.size() || !std::isfinite(values[neighbour])) continue;
                const double beside = xs[k] + (xs[neighbour] - xs[k]) * 1e-6;
                const int near = sign(balanceAtLog(reg, beside));
                const int far = sign(values[neighbour]);
                if (near != 0 && far == -near) {
                    roots.push_back(neighbour < k ? bisectLog(reg, xs[neighbour], beside) : bisectLog(reg, beside, xs[neighbour]));
                }
            }
            continue;
        }
        if (k + 1 >= xs.size() || !std::isfinite(values[k + 1])) continue;
        const int next = sign(values[k + 1]);
        if (next == -here && !(xs[k + 1] == 0 && zeroBalances)) {
            roots.push_back(bisectLog(reg, xs[k], xs[k + 1]));
            continue;
        }
        // A turn at k: two roots may hide between k - 1 and k + 1.
        if (k == 0 || next == 0 || !std::isfinite(values[k - 1])) continue;
        const double before = values[k] - values[k - 1];
        const double after = values[k + 1] - values[k];
        const bool turnsTowardsZero = (here > 0 && before < 0 && after > 0) || (here < 0 && before > 0 && after < 0);
        if (!turnsTowardsZero || sign(values[k - 1]) != here) continue;
        const double x = extremeLog(reg, xs[k - 1], xs[k + 1], here > 0 ? -1.0 : 1.0);
        const double atExtreme = balanceAtLog(reg, x);
        if (sign(atExtreme) == -here) {
            roots.push_back(bisectLog(reg, xs[k - 1], x));
            roots.push_back(bisectLog(reg, x, xs[k + 1]));
        }
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    std::vector<double> rates;
    for (const double x : roots) rates.push_back(x == 0 ? 0.0 : quotedRate(std::expm1(x), reg.py, reg.cy));
    return rates;
}

}  // namespace cambist
