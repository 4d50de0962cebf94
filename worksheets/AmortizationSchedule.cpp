/*
 * Keeps the amortization sheet's rows in step with the registers and the statement options. follow
 * and setOptions store what changed and call rebuild, which either leaves statement_ empty for the
 * exact schedule or fills it period by period. row and range read from statement_ when it has
 * rows, and otherwise ask amortize for the periods in closed form. A statement row with a
 * non-finite amount sets overflow_, after which range answers nothing. With extra payments,
 * rebuild also builds the plain statement to measure savings_.
 */
#include "AmortizationSchedule.h"

#include <algorithm>
#include <cmath>

namespace cambist {

namespace {

// Adds the interest of every row; an empty list sums to 0.
double totalInterest(const std::vector<Amortization>& rows) {
    double sum = 0;
    for (const Amortization& row : rows) sum += row.interest;
    return sum;
}

}  // namespace

bool AmortizationSchedule::follow(const TvmRegisters& registers) {
    // The first call always rebuilds, even for registers equal to the defaults, because followed_
    // is still false.
    if (followed_ && registers == registers_) return false;
    followed_ = true;
    registers_ = registers;
    // Only whole periods count: an N of 12.7 gives 12. NaN, infinity, anything below 1 (0.5 floors
    // to 0) and anything above kMaxPeriods leave 0, and rebuild then builds nothing.
    const double whole = std::floor(registers.n);
    periods_ = std::isfinite(whole) && whole >= 1 && whole <= kMaxPeriods ? static_cast<int>(whole) : 0;
    rebuild();
    return true;
}

bool AmortizationSchedule::setOptions(const StatementOptions& options) {
    if (options == options_) return false;
    options_ = options;
    rebuild();
    return true;
}

void AmortizationSchedule::rebuild() {
    // Every derived value is cleared first, so an exact or empty schedule keeps no statement,
    // savings or overflow from before.
    statement_.clear();
    savings_.reset();
    overflow_.reset();
    if (periods_ == 0 || options_.exact()) return;
    statement_ = statement(registers_, periods_, options_);
    // The first row with any non-finite amount marks the overflow.
    const auto broken = std::find_if(statement_.begin(), statement_.end(), [](const Amortization& a) {
        return !std::isfinite(a.payment) || !std::isfinite(a.interest) || !std::isfinite(a.principal) ||
               !std::isfinite(a.balance);
    });
    if (broken != statement_.end()) {
        // Stored 1-based, so a break at index 0 is period 1. statement_ keeps its rows, but
        // rowCount and range then give none.
        overflow_ = static_cast<int>(broken - statement_.begin()) + 1;
        return;
    }
    if (options_.hasExtras()) {
        // Recomputes the same statement with no extra per period and no lump sums. Savings are the
        // periods and the interest it takes beyond this one; for example, 360 plain rows against
        // 300 with extras save 60 periods.
        StatementOptions plain = options_;
        plain.extraPerPeriod = 0;
        plain.lumpSums.clear();
        const std::vector<Amortization> without = statement(registers_, periods_, plain);
        savings_ = Savings{static_cast<int>(without.size() - statement_.size()),
                           totalInterest(without) - totalInterest(statement_)};
    }
}

int AmortizationSchedule::shownPeriods() const {
    // Uses the statement's length when there is a statement, since extras may repay the loan
    // early; otherwise every period of N.
    return statement_.empty() ? periods_ : static_cast<int>(statement_.size());
}

Amortization AmortizationSchedule::row(int row) const {
    // Expects a row below rowCount. range has no answer when periods_ is 0 or the statement
    // overflowed, and rowCount is 0 in exactly those cases.
    if (isTotalsRow(row)) return *range(1, shownPeriods());
    if (!statement_.empty()) return statement_[static_cast<std::size_t>(row)];
    // Row 0 is period 1, so the exact schedule amortizes the single period row + 1.
    return amortize(registers_, row + 1, row + 1);
}

std::optional<Amortization> AmortizationSchedule::range(int first, int last) const {
    // A range must lie within 1 ... shownPeriods. Reversed or past-the-end ranges, a schedule of
    // no periods and an overflowed statement give none.
    if (periods_ == 0 || overflow_ || first < 1 || last < first || last > shownPeriods()) return std::nullopt;
    if (statement_.empty()) return amortize(registers_, first, last);
    // The balance is that after the range's last period; payment, interest and principal start at
    // 0 and accumulate.
    Amortization sum{0, 0, 0, statement_[static_cast<std::size_t>(last - 1)].balance};
    for (int k = first; k <= last; ++k) {
        const Amortization& a = statement_[static_cast<std::size_t>(k - 1)];
        sum.payment += a.payment;
        sum.interest += a.interest;
        sum.principal += a.principal;
    }
    if (options_.roundToCents) {
        // Sums of cents, free of the doubles' binary fractions.
        for (double* money : {&sum.payment, &sum.interest, &sum.principal}) *money = std::round(*money * 100) / 100;
    }
    return sum;
}

}  // namespace cambist
