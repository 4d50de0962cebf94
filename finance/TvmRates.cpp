/*
 * Converts quoted rates (I/Y under P/Y and C/Y) to the fractional rate per payment period and
 * back; periodicRate narrows extendedPeriodicRate, quotedRate inverts it, and the effective and
 * nominal annual rates reuse both with P/Y = 1.
 */
#include "TvmRates.h"

#include <cmath>

namespace cambist {

// log1p and expm1 keep every digit of rates near zero, where 1 + i would
// drop the low digits of i.
long double extendedPeriodicRate(double iy, double py, double cy) {
    const long double nominal = static_cast<long double>(iy) / 100;
    const long double perYear = py;
    if (cy == kContinuousCompounding) return std::expm1(nominal / perYear);
    if (py == cy) return py == 1 ? nominal : nominal / perYear;
    const long double compoundings = cy;
    // With I/Y 12, P/Y 12 and C/Y 4, log1p(0.03) times 4/12 and then expm1 gives about 0.0099 per
    // month.
    return std::expm1(compoundings / perYear * std::log1p(nominal / compoundings));
}

double periodicRate(double iy, double py, double cy) {
    if (py == 1 && cy == 1) return iy / 100;
    return static_cast<double>(extendedPeriodicRate(iy, py, cy));
}

double quotedRate(double i, double py, double cy) {
    if (cy == kContinuousCompounding) return 100 * py * std::log1p(i);
    if (py == cy) return py == 1 ? i * 100 : i * py * 100;
    return 100 * cy * std::expm1(py / cy * std::log1p(i));
}

double effectiveRate(double nominal, double cy) { return 100 * periodicRate(nominal, 1, cy); }

double nominalRate(double effective, double cy) {
    // Under continuous compounding the effective rate is e^r - 1, so the nominal rate is log1p of
    // the effective one.
    if (cy == kContinuousCompounding) return 100 * std::log1p(effective / 100);
    return quotedRate(effective / 100, 1, cy);
}

}  // namespace cambist
