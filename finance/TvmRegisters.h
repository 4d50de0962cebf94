// The five time-value-of-money registers, as the solvers take them and the
// controller reports them.
#pragma once

namespace cambist {

// N periods, I/Y percent per period, and the money: PV now, PMT each period,
// FV after the last. The payment timing and the periods per year join them
// here when the calculator gains those settings.
struct TvmRegisters {
    double n = 0;
    double iy = 0;
    double pv = 0;
    double pmt = 0;
    double fv = 0;
    bool operator==(const TvmRegisters&) const = default;
};

}  // namespace cambist
