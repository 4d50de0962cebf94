#include "RootSearch.h"

#include "RateSearch.h"

#include <algorithm>
#include <cmath>

namespace cambist {

namespace {

int signOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

double bisectSignChange(const std::function<double(double)>& f, double lo, double hi) {
    // The keys' bisection, run down to adjacent doubles; a middle with no
    // value ends it there.
    const auto crosses = [](double end, double mid) { return (end > 0 && mid < 0) || (end < 0 && mid > 0); };
    const auto found = bisectRate(f, 0.0, crosses, {lo, hi, f(lo), f(hi)}, 0.0);
    return found.value_or(lo + (hi - lo) * 0.5);
}

namespace {

// The extreme of f inside [lo, hi] by golden-section search: a minimum
// when towards is -1, a maximum when +1.
double extreme(const std::function<double(double)>& f, double lo, double hi, double towards) {
    constexpr double kGolden = 0.6180339887498949;
    for (int step = 0; step < 200 && hi - lo > 1e-15 * std::max(1.0, std::fabs(lo)); ++step) {
        const double a = hi - kGolden * (hi - lo);
        const double b = lo + kGolden * (hi - lo);
        if (towards * f(a) > towards * f(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return lo + (hi - lo) * 0.5;
}

}  // namespace

std::vector<double> zerosOfSamples(const std::function<double(double)>& f, const std::vector<double>& xs,
                                   const std::vector<double>& values, const std::function<bool(std::size_t)>& isZero) {
    std::vector<double> zeros;
    const std::size_t count = std::min(xs.size(), values.size());
    const auto finite = [&values](std::size_t k) { return std::isfinite(values[k]); };
    const auto zeroAt = [&](std::size_t k) { return values[k] == 0 || (isZero && isZero(k)); };
    for (std::size_t k = 0; k < count; ++k) {
        if (!finite(k)) continue;
        if (zeroAt(k)) {
            zeros.push_back(xs[k]);
            // A second zero may lie between this one and a neighbour: the
            // value just beside the zero and at the neighbour differ in sign.
            for (const std::size_t neighbour : {k - 1, k + 1}) {
                if (neighbour >= count || !finite(neighbour) || zeroAt(neighbour)) continue;
                const double beside = xs[k] + (xs[neighbour] - xs[k]) * 1e-6;
                const int near = signOf(f(beside));
                if (near != 0 && signOf(values[neighbour]) == -near) {
                    zeros.push_back(neighbour < k ? bisectSignChange(f, xs[neighbour], beside) : bisectSignChange(f, beside, xs[neighbour]));
                }
            }
            continue;
        }
        const int here = signOf(values[k]);
        if (k + 1 >= count || !finite(k + 1) || zeroAt(k + 1)) continue;
        if (signOf(values[k + 1]) == -here) {
            zeros.push_back(bisectSignChange(f, xs[k], xs[k + 1]));
            continue;
        }
        // A turn towards zero at k: two zeros may hide between k - 1 and k + 1.
        if (k == 0 || !finite(k - 1) || zeroAt(k - 1) || signOf(values[k - 1]) != here) continue;
        const double before = values[k] - values[k - 1];
        const double after = values[k + 1] - values[k];
        const bool towardsZero = (here > 0 && before < 0 && after > 0) || (here < 0 && before > 0 && after < 0);
        if (!towardsZero) continue;
        const double x = extreme(f, xs[k - 1], xs[k + 1], here > 0 ? -1.0 : 1.0);
        const double atExtreme = f(x);
        if (atExtreme == 0) {
            zeros.push_back(x);  // a double zero, touched
        } else if (signOf(atExtreme) == -here) {
            zeros.push_back(bisectSignChange(f, xs[k - 1], x));
            zeros.push_back(bisectSignChange(f, x, xs[k + 1]));
        }
    }
    std::sort(zeros.begin(), zeros.end());
    zeros.erase(std::unique(zeros.begin(), zeros.end()), zeros.end());
    return zeros;
}

RateProfile sampledProfile(const std::function<double(double)>& f, double lo, double hi, int steps) {
    RateProfile profile;
    const auto count = static_cast<std::size_t>(steps) + 1;
    profile.rates.reserve(count);
    profile.values.reserve(count);
    for (int k = 0; k <= steps; ++k) {
        const double rate = k == steps ? hi : lo + (hi - lo) * k / steps;
        const double value = f(rate);
        profile.rates.push_back(rate);
        profile.values.push_back(std::isfinite(value) ? value : std::nan(""));
    }
    // Every root, however close to another: zerosOfSamples also searches
    // between samples where the curve turns towards zero and back.
    profile.roots = zerosOfSamples(f, profile.rates, profile.values);
    return profile;
}

}  // namespace cambist
