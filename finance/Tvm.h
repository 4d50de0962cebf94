// Time value of money, as pure functions of the registers.
//
// Sign convention: money received and money paid carry opposite signs. With
// i the rate per payment period (TvmRates.h), v = 1 / (1 + i) and k = 1 for
// payments in advance (BGN), 0 at the end of each period (END), the
// registers balance when
//   PV + PMT * (1 + i k) * (1 - v^N) / i + FV * v^N = 0    (i != 0)
//   PV + PMT * N + FV = 0                                  (i == 0)
//
// The powers are taken as exp(N log1p(i)) and the annuity factors with
// expm1, so rates however close to zero keep their digits and long horizons
// keep theirs.
//
// Each solver finds one register from the other four and ignores the one it
// solves for. The keys' rate search bisects the register I/Y over
// kRateSearchLowest..kRateSearchHighest (RateSearch.h); balancingRates
// searches every rate above -100 % per period. A solver that finds nothing
// returns no value and the caller decides what a failure means to the user.
#pragma once

#include <optional>
#include <vector>

#include "RateSearch.h"
#include "TvmRegisters.h"

namespace cambist {

// Present value of N payments of PMT and a final FV at I/Y.
double solvePV(const TvmRegisters& r);

// Future value of PV and N payments of PMT at I/Y.
double solveFV(const TvmRegisters& r);

// The I/Y that balances the registers, by bisection of 0..100 percent;
// none when PV and FV are both within EPSILON of zero or no rate there can
// be bracketed.
std::optional<double> solveIY(const TvmRegisters& r);

// The payment that balances the other four registers; none for N = 0 or a
// result that is not finite.
std::optional<double> solvePMT(const TvmRegisters& r);

// The number of periods that balances the other four; none when no N does,
// for example when the payment never covers the interest.
std::optional<double> solveN(const TvmRegisters& r);

// Every I/Y whose rate per period lies above -100 % and balances the
// registers, in ascending order: at most two, since the balance changes
// sign at most twice as the rate grows. A rate of exactly 0 is one of them
// when the zero-rate form balances.
std::vector<double> balancingRates(const TvmRegisters& r);

// PV + PMT (1 + i k) (1 - v^N) / i + FV v^N at the periodic rate i: zero
// when the registers balance. Its terms' magnitudes sum to scale.
struct TvmBalance {
    double value;
    double scale;
};
TvmBalance tvmBalance(const TvmRegisters& r, double i);

}  // namespace cambist
