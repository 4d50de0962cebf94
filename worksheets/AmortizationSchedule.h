// The amortization sheet's model: one row per whole period of N, and a
// last row of totals; sums over any range of periods.
#pragma once

#include <optional>

#include "Amortization.h"
#include "TvmRegisters.h"

namespace cambist {

class AmortizationSchedule {
public:
    // Whole periods of a schedule the sheet shows at most.
    static constexpr int kMaxPeriods = 1'000'000;

    // Takes the registers; answers false when they are the ones it has.
    bool follow(const TvmRegisters& registers);

    const TvmRegisters& registers() const { return registers_; }
    // The whole periods of N, or 0 when N is below 1, above kMaxPeriods or
    // not a number: then there is no schedule.
    int periods() const { return periods_; }
    // The periods and the totals row.
    int rowCount() const { return periods_ == 0 ? 0 : periods_ + 1; }
    bool isTotalsRow(int row) const { return periods_ > 0 && row == periods_; }

    // Row row (0 for period 1): that period, or for the totals row every
    // period, whose balance is the one after the last.
    Amortization row(int row) const;
    // Periods first to last, or none when they are not a range of the
    // schedule.
    std::optional<Amortization> range(int first, int last) const;

private:
    TvmRegisters registers_{};
    bool followed_ = false;
    int periods_ = 0;
};

}  // namespace cambist
