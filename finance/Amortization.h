// Amortization of a loan under the registers' sign convention (Tvm.h).
#pragma once

#include <utility>
#include <vector>

#include "TvmRegisters.h"

namespace cambist {

// Over the periods first to last (1-based, inclusive): the payments, the
// interest charged and the principal repaid, and the balance still owed
// after the last of them. The balance has the sign of PV (what is owed on a
// loan received is positive). N and FV are not read. Payments in advance
// fall at the start of their period: the first is all principal, and each
// later one pays the interest of the period before it.
struct Amortization {
    double payment;
    double interest;
    double principal;
    double balance;
};
Amortization amortize(const TvmRegisters& r, double first, double last);

// How a statement departs from the exact schedule: a bank's rounding, and
// payments beyond PMT. Extra amounts are positive and are paid on top of
// the payment, in its direction.
struct StatementOptions {
    // The payment and each period's interest rounded to the cent; the last
    // payment is adjusted so that the balance ends where FV says.
    bool roundToCents = false;
    double extraPerPeriod = 0;
    int extraFrom = 1;
    std::vector<std::pair<int, double>> lumpSums = {};  // (period, amount)

    bool hasExtras() const;
    bool exact() const { return !roundToCents && !hasExtras(); }
    bool operator==(const StatementOptions&) const = default;
};

// The statement's periods, one by one, up to the whole periods of N or
// until extra payments have repaid the loan (the last payment then pays
// only what is left).
std::vector<Amortization> statement(const TvmRegisters& r, int periods, const StatementOptions& options);

}  // namespace cambist
