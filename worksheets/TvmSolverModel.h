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
        NoRateInSearchRange,  // no rate between kRateSearchLowest and kRateSearchHighest balances
        NoSolution,           // no finite value balances
    };
    std::optional<double> value;  // finite when there is one
    Failure failure = Failure::None;
    std::string typed;            // the keys Use types; empty when no key could type it
};

class TvmSolverModel {
public:
    // Solves for the registers; answers false (and keeps what it has) when
    // they are the ones it last solved.
    bool follow(const TvmRegisters& registers);

    const SolvedRegister& solved(TvmRegister which) const { return rows_[static_cast<std::size_t>(which)]; }

private:
    std::optional<TvmRegisters> registers_;
    std::array<SolvedRegister, kTvmRegisterCount> rows_{};
};

}  // namespace cambist
