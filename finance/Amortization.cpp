#include "Amortization.h"

#include "Tvm.h"

namespace cambist {

Amortization amortize(const TvmRegisters& r, double first, double last) {
    // The balance after k periods is what would have to be received at k to
    // balance the rest: the negated future value.
    const auto balanceAfter = [&r](double k) {
        TvmRegisters at = r;
        at.n = k;
        return -solveFV(at);
    };
    const double count = last - first + 1;
    const double before = balanceAfter(first - 1);
    const double after = balanceAfter(last);
    const double principal = before - after;
    // Each payment repays principal and interest: -pmt = principal + interest.
    return {r.pmt * count, -r.pmt * count - principal, principal, after};
}

}  // namespace cambist
