// Amortization of a loan under the registers' sign convention (Tvm.h).
#pragma once

#include "TvmRegisters.h"

namespace cambist {

// Over the periods first to last (1-based, inclusive): the payments, the
// interest charged and the principal repaid, and the balance still owed
// after the last of them. The balance has the sign of PV (what is owed on a
// loan received is positive). N and FV are not read.
struct Amortization {
    double payment;
    double interest;
    double principal;
    double balance;
};
Amortization amortize(const TvmRegisters& r, double first, double last);

}  // namespace cambist
