// The five time-value-of-money registers and the settings that say how to
// read them, as the solvers take them and the controller reports them.
#pragma once

#include <cstdint>

namespace cambist {

// When each payment falls: at the end of its period (in arrears, the
// default) or at its beginning (in advance: rent, leases, savings plans).
enum class PaymentTiming : std::uint8_t { End, Begin };

// A compounding frequency of 0 stands for continuous compounding.
inline constexpr double kContinuousCompounding = 0;

// N periods, I/Y percent, and the money: PV now, PMT each period, FV after
// the last. With P/Y and C/Y both 1, I/Y is the rate per period; otherwise
// it is the nominal annual rate, compounded C/Y times a year, with P/Y
// payments a year (TvmRates.h gives the rate per payment period).
struct TvmRegisters {
    double n = 0;
    double iy = 0;
    double pv = 0;
    double pmt = 0;
    double fv = 0;
    PaymentTiming timing = PaymentTiming::End;
    double py = 1;  // payments per year, above 0
    double cy = 1;  // compoundings per year, above 0, or kContinuousCompounding
    bool operator==(const TvmRegisters&) const = default;

    bool inAdvance() const { return timing == PaymentTiming::Begin; }
    bool continuous() const { return cy == kContinuousCompounding; }
    // END with P/Y = C/Y = 1: I/Y is the rate per period.
    bool defaultSettings() const { return timing == PaymentTiming::End && py == 1 && cy == 1; }
};

}  // namespace cambist
