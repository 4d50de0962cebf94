// The one bisection behind every rate search: CPT I/Y and IRR over the
// keys' range, and (through RootSearch) the roots of the profiles, the TVM
// solver, XIRR and the bond yield.
#pragma once

#include <optional>

namespace cambist {

// Zero tests of the rate searches and the width at which they stop.
inline constexpr double EPSILON = 1e-10;

// The range, in percent per period, that CPT I/Y and IRR search.
inline constexpr double kRateSearchLowest = 0;
inline constexpr double kRateSearchHighest = 100;

// Two rates closer than this are the same answer, for telling which of the
// profile's roots the IRR key finds.
inline constexpr double kSameRateTolerance = 1e-6;

// A bracket of rates and the values there.
struct RateBracket {
    double lo;
    double hi;
    double atLo;
    double atHi;
};

// Bisection of a bracket for the rate at which valueAt equals target, down
// to width. crosses(end, mid) tells whether the target lies strictly between
// the value at one end of the bracket and the value at its middle; it is
// tried on the upper half first, so of two rates the higher one is found.
// The functions searched are pure, so each end's value is carried over from
// the step that made it an end: one evaluation per step. No value when
// neither half brackets the target.
template <class Value, class Crosses>
std::optional<double> bisectRate(Value valueAt, double target, Crosses crosses, RateBracket bracket,
                                 double width = EPSILON) {
    auto [lo, hi, atLo, atHi] = bracket;
    while (hi - lo > width) {
        const double mid = (hi + lo) * 0.5;
        // Adjacent doubles: a width of 0 searches down to them.
        if (!(lo < mid && mid < hi)) break;
        const double atMid = valueAt(mid);
        if (atMid == target) {
            return mid;
        }
        if (crosses(atHi, atMid)) {
            lo = mid;
            atLo = atMid;
        } else if (crosses(atLo, atMid)) {
            hi = mid;
            atHi = atMid;
        } else {
            return std::nullopt;
        }
    }
    return (hi + lo) * 0.5;
}

// The same over the keys' range, 0 to 100 percent.
template <class Value, class Crosses>
std::optional<double> bisectKeyRange(Value valueAt, double target, Crosses crosses) {
    const double atHi = valueAt(kRateSearchHighest);
    const double atLo = valueAt(kRateSearchLowest);
    return bisectRate(valueAt, target, crosses, {kRateSearchLowest, kRateSearchHighest, atLo, atHi});
}

}  // namespace cambist
