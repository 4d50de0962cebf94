// Rates as people quote them and the rate per payment period the solvers
// use: nominal annual rates compounded C/Y times a year (or continuously)
// with P/Y payments a year, and effective annual rates.
#pragma once

#include "TvmRegisters.h"

namespace cambist {

// The rate per payment period, as a fraction, that I/Y gives under the
// settings: I/Y / 100 when P/Y = C/Y = 1, otherwise
// (1 + I/Y / (100 C/Y))^(C/Y / P/Y) - 1, or e^(I/Y / (100 P/Y)) - 1 when
// compounding is continuous. NaN when I/Y lies at or below -100 C/Y %.
double periodicRate(double iy, double py, double cy);
inline double periodicRate(const TvmRegisters& r) { return periodicRate(r.iy, r.py, r.cy); }
// The same in extended precision, for the solvers: long horizons multiply
// the last bits of the rate by N.
long double extendedPeriodicRate(double iy, double py, double cy);
inline long double extendedPeriodicRate(const TvmRegisters& r) { return extendedPeriodicRate(r.iy, r.py, r.cy); }

// The I/Y, in percent, whose periodic rate is i: the inverse of periodicRate.
double quotedRate(double i, double py, double cy);

// Effective annual rate, in percent, of a nominal annual rate compounded cy
// times a year (kContinuousCompounding: continuously), and back.
double effectiveRate(double nominal, double cy);
double nominalRate(double effective, double cy);

}  // namespace cambist
