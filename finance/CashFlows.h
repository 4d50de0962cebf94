// The cash-flow list's measures: NPV, IRR and the NPV profile with every
// rate where the NPV is zero. A row's year is its period: an amount at year
// t is discounted by (1 + i)^t.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "CashFlowEntry.h"
#include "RootSearch.h"
#include "RateSearch.h"

namespace cambist {

// Net present value of the list at iy percent per period, to year 0.
double netPresentValue(std::span<const CashFlowEntry> flows, double iy);

// Internal rate of return of the list, by bisection of 0..100 percent. A list
// whose undiscounted sum is within EPSILON of zero gives 0.
std::optional<double> internalRate(std::span<const CashFlowEntry> flows);

// The earliest year of a list that is not empty.
std::int32_t earliestYear(std::span<const CashFlowEntry> flows);

// The NPV against the rate over [lo, hi] percent: steps + 1 evenly spaced
// samples, discounted to the list's earliest year (so a list of calendar
// years stays in range; the sign and the roots are those of the NPV), and
// every rate where it is zero, rising: where the samples change sign,
// refined by bisection; where a sample is exactly zero, that rate. Samples
// that are not finite (rates near -100 % on a long list) are NaN.
using NpvProfile = RateProfile;
// lo must be above -100 and below hi; an empty list has no samples.
NpvProfile npvProfile(std::span<const CashFlowEntry> flows, double lo, double hi, int steps);

}  // namespace cambist
