// The TVM solver sheet's model: each register's value that balances the
// other four, whether it can be typed into the calculator, and why not.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "TvmRegisters.h"

namespace cambist {

enum class TvmRegister : std::uint8_t { N, IY, PV, PMT, FV };
inline constexpr std::size_t kTvmRegisterCount = 5;

struct SolvedRegister {
    enum class Failure : std::uint8_t {
        None,
        NoRate,           // no rate above -100 % per period balances
        NoSolution,       // no finite value balances
        BeforeTheStart,   // only a negative N balances; value holds it
        AnyValue,         // the registers balance whatever it is (no money in them)
    };
    std::optional<double> value;  // finite when there is one
    Failure failure = Failure::None;
    std::string typed;            // the keys Use types; empty when no key could type it
};

// How I/Y reads under the settings: the quoted rate, how often it
// compounds and is paid, and the rate per payment period it gives.
struct RateReading {
    double quoted;          // I/Y, percent
    double paymentsPerYear;
    double compoundingsPerYear;  // kContinuousCompounding for continuous
    double perPayment;      // percent per payment period
    bool perPeriod;         // P/Y = C/Y = 1: I/Y is the rate per period
};

class TvmSolverModel {
public:
    // Solves for the registers; answers false (and keeps what it has) when
    // they are the ones it last solved.
    bool follow(const TvmRegisters& registers);

    const SolvedRegister& solved(TvmRegister which) const { return rows_[static_cast<std::size_t>(which)]; }
    // A second rate that balances too, when there is one (two at most).
    const std::optional<SolvedRegister>& otherRate() const { return otherRate_; }
    // Whether every register balances the others to the six decimals
    // shown: a row whose balancing value shows as the stored one shows
    // the register as stored, with no residue of the rounding of the
    // others.
    bool balanced() const { return balanced_; }
    RateReading rateReading() const;

private:
    std::optional<TvmRegisters> registers_;
    std::array<SolvedRegister, kTvmRegisterCount> rows_{};
    std::optional<SolvedRegister> otherRate_;
    bool balanced_ = false;
};

}  // namespace cambist
