// Every zero of a function sampled on a grid: where the samples change sign,
// where a sample is zero, and where two zeros hide between samples (the
// samples turn towards zero and back). Used by the TVM solver's rate search
// and the NPV profiles, whose functions cross zero a few times at most.
#pragma once

#include <functional>
#include <vector>

namespace cambist {

// The zero of f in [lo, hi], whose ends' values have strictly opposite
// signs, by bisection down to adjacent doubles: the one bisection that the
// searches over a sampled range, the bond yield and the profiles share.
double bisectSignChange(const std::function<double(double)>& f, double lo, double hi);

// xs rising, values[k] = f(xs[k]) (NaN where f has no value). The zeros, rising,
// each to adjacent doubles. isZero(k) may count a sample as a zero that is
// not exactly 0 (a value within rounding of it).
std::vector<double> zerosOfSamples(const std::function<double(double)>& f, const std::vector<double>& xs,
                                   const std::vector<double>& values,
                                   const std::function<bool(std::size_t)>& isZero = {});

// f over [lo, hi] (hi above lo): steps + 1 evenly spaced samples, NaN where
// f is not finite, and every zero among them, rising.
struct RateProfile {
    std::vector<double> rates;
    std::vector<double> values;
    std::vector<double> roots;
};
RateProfile sampledProfile(const std::function<double(double)>& f, double lo, double hi, int steps);

}  // namespace cambist
