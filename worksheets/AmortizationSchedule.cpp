#include "AmortizationSchedule.h"

#include <cmath>

namespace cambist {

bool AmortizationSchedule::follow(const TvmRegisters& registers) {
    if (followed_ && registers == registers_) return false;
    followed_ = true;
    registers_ = registers;
    const double whole = std::floor(registers.n);
    periods_ = std::isfinite(whole) && whole >= 1 && whole <= kMaxPeriods ? static_cast<int>(whole) : 0;
    return true;
}

Amortization AmortizationSchedule::row(int row) const {
    if (isTotalsRow(row)) return amortize(registers_, 1, periods_);
    return amortize(registers_, row + 1, row + 1);
}

std::optional<Amortization> AmortizationSchedule::range(int first, int last) const {
    if (periods_ == 0 || first < 1 || last < first || last > periods_) return std::nullopt;
    return amortize(registers_, first, last);
}

}  // namespace cambist
