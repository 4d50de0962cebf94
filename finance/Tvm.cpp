#include "Tvm.h"

#include <cmath>

namespace cambist {

namespace {

// The steps shared by the closed forms: with r = 1 + i,
// a = pmt / r * (1 - r^-n) and b = 1 - 1 / r, a / b is the annuity's value.
struct AnnuityTerms {
    double r;
    double annuity;  // a / b
};

AnnuityTerms annuityTerms(double n, double pmt, double iy) {
    const double r = iy / 100 + 1;
    const double t = pmt / r;
    const double a = t * (1 - std::pow(r, -n));
    const double b = 1 - 1 / r;
    return {r, a / b};
}

}  // namespace

double solvePV(const TvmRegisters& reg) {
    if (reg.iy == 0) {
        return -std::fma(reg.pmt, reg.n, reg.fv);
    }
    const AnnuityTerms terms = annuityTerms(reg.n, reg.pmt, reg.iy);
    return -(terms.annuity + reg.fv / std::pow(terms.r, reg.n));
}

double solveFV(const TvmRegisters& reg) {
    if (reg.iy == 0) {
        return -std::fma(reg.pmt, reg.n, reg.pv);
    }
    const AnnuityTerms terms = annuityTerms(reg.n, reg.pmt, reg.iy);
    return (-(terms.annuity + reg.pv)) * std::pow(terms.r, reg.n);
}

std::optional<double> solveIY(const TvmRegisters& reg) {
    const double pv = reg.pv;
    if (std::fabs(pv) < EPSILON && std::fabs(reg.fv) < EPSILON) {
        return std::nullopt;
    }
    // Ordered comparisons: a NaN on either side is no crossing.
    const auto crosses = [pv](double end, double mid) {
        return (end > pv && mid < pv) || (end < pv && mid > pv);
    };
    TvmRegisters at = reg;
    return bisectKeyRange(
        [&at](double iy) {
            at.iy = iy;
            return solvePV(at);
        },
        pv, crosses);
}

std::optional<double> solvePMT(const TvmRegisters& reg) {
    if (reg.n == 0) return std::nullopt;
    double pmt;
    if (reg.iy == 0) {
        pmt = -(reg.pv + reg.fv) / reg.n;
    } else {
        const double i = reg.iy / 100;
        const double v = std::pow(1 + i, -reg.n);
        pmt = -(reg.pv + reg.fv * v) * i / (1 - v);
    }
    if (!std::isfinite(pmt)) return std::nullopt;
    return pmt;
}

std::optional<double> solveN(const TvmRegisters& reg) {
    double n;
    if (reg.iy == 0) {
        if (reg.pmt == 0) return std::nullopt;
        n = -(reg.pv + reg.fv) / reg.pmt;
    } else {
        // v^N = (PMT / i + PV) / (PMT / i - FV), with v = 1 / (1 + i).
        const double i = reg.iy / 100;
        if (i <= -1) return std::nullopt;
        const double annuity = reg.pmt / i;
        const double ratio = (annuity + reg.pv) / (annuity - reg.fv);
        if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
        n = -std::log(ratio) / std::log1p(i);
    }
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

}  // namespace cambist
