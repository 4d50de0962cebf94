// Time value of money, as pure functions of the registers.
//
// Sign convention: money received and money paid carry opposite signs, each
// payment falls at the end of its period, and rates are in percent per
// period. With i = iy / 100 and v = 1 / (1 + i) the registers balance when
//   PV + PMT * (1 - v^N) / i + FV * v^N = 0    (iy != 0)
//   PV + PMT * N + FV = 0                      (iy == 0)
//
// Each solver finds one register from the other four and ignores the one it
// solves for. The rate search bisects kRateSearchLowest..kRateSearchHighest
// (RateSearch.h); a solver that finds nothing returns no value and the
// caller decides what a failure means to the user.
#pragma once

#include <optional>

#include "RateSearch.h"
#include "TvmRegisters.h"

namespace cambist {

// Present value of N payments of PMT and a final FV at I/Y.
double solvePV(const TvmRegisters& r);

// Future value of PV and N payments of PMT at I/Y.
double solveFV(const TvmRegisters& r);

// The rate that balances the registers, by bisection of 0..100 percent;
// none when PV and FV are both within EPSILON of zero or no rate there can
// be bracketed.
std::optional<double> solveIY(const TvmRegisters& r);

// The payment that balances the other four registers; none for N = 0 or a
// result that is not finite.
std::optional<double> solvePMT(const TvmRegisters& r);

// The number of periods that balances the other four; none when no N does,
// for example when the payment never covers the interest.
std::optional<double> solveN(const TvmRegisters& r);

}  // namespace cambist
