// The amortization sheet's model: one row per period, and a last row of
// totals; sums over any range of periods. The exact schedule computes each
// row in closed form as it is asked for; a statement (rounded to the cent,
// or with extra payments) is computed period by period, as a bank does.
#pragma once

#include <optional>
#include <vector>

#include "Amortization.h"
#include "TvmRegisters.h"

namespace cambist {

class AmortizationSchedule {
public:
    // Whole periods of a schedule the sheet shows at most.
    static constexpr int kMaxPeriods = 1'000'000;

    // Takes the registers; answers false when they are the ones it has.
    bool follow(const TvmRegisters& registers);
    // Takes the statement's options; answers false when they are the same.
    bool setOptions(const StatementOptions& options);

    const TvmRegisters& registers() const { return registers_; }
    const StatementOptions& options() const { return options_; }
    // The whole periods of N, or 0 when N is below 1, above kMaxPeriods or
    // not a number: then there is no schedule.
    int periods() const { return periods_; }
    // The periods shown: those of N, or fewer when extra payments repay
    // the loan sooner.
    int shownPeriods() const;
    // The periods and the totals row; none when the statement overflows.
    int rowCount() const { return periods_ == 0 || overflow_ ? 0 : shownPeriods() + 1; }
    bool isTotalsRow(int row) const { return periods_ > 0 && row == shownPeriods(); }
    // The first period of a statement whose amounts pass what a double
    // holds (a payment below the interest, over many periods): then it
    // shows no rows at all rather than infinities.
    std::optional<int> overflowPeriod() const { return overflow_; }

    // Row row (0 for period 1): that period, or for the totals row every
    // period, whose balance is the one after the last.
    Amortization row(int row) const;
    // Periods first to last, or none when they are not a range of the
    // schedule.
    std::optional<Amortization> range(int first, int last) const;

    // What extra payments save against the same statement without them.
    struct Savings {
        int periods;
        double interest;
    };
    std::optional<Savings> savings() const { return savings_; }

private:
    void rebuild();
    TvmRegisters registers_{};
    StatementOptions options_{};
    bool followed_ = false;
    int periods_ = 0;
    std::vector<Amortization> statement_;  // empty for the exact schedule
    std::optional<Savings> savings_;
    std::optional<int> overflow_;
};

}  // namespace cambist
