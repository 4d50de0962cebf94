#include "TvmSolverModel.h"

#include "UseKeys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CalController.h"
#include "NumberText.h"
#include "Tvm.h"
#include "TvmRates.h"

namespace cambist {

namespace {

// Rates per period at which a balance that is zero everywhere is probed.
constexpr double kProbeRates[] = {-0.5, 0, 0.07, 1};

bool sameShownValue(double a, double b) { return std::isfinite(a) && std::isfinite(b) && formatFloat(a) == formatFloat(b); }

SolvedRegister solution(std::optional<double> value, SolvedRegister::Failure failure) {
    SolvedRegister row;
    if (!value || !std::isfinite(*value)) {
        row.failure = failure;
        return row;
    }
    row.value = value;
    row.typed = useKeys(*value);
    return row;
}

SolvedRegister periods(const TvmRegisters& r) {
    SolvedRegister row = solution(solveN(r), SolvedRegister::Failure::NoSolution);
    if (row.value && *row.value < 0) {
        row.failure = SolvedRegister::Failure::BeforeTheStart;
        row.typed.clear();
    }
    return row;
}

}  // namespace

bool TvmSolverModel::follow(const TvmRegisters& r) {
    if (registers_ == r) return false;
    registers_ = r;
    using F = SolvedRegister::Failure;
    std::vector<double> rates = balancingRates(r);
    // A rate that reads as the stored I/Y at the six decimals shown is the
    // stored I/Y; list it first.
    for (double& rate : rates) {
        if (sameShownValue(rate, r.iy)) rate = r.iy;
    }
    std::stable_partition(rates.begin(), rates.end(), [&r](double rate) { return rate == r.iy; });
    rows_ = {
        periods(r),
        solution(rates.empty() ? std::nullopt : std::optional<double>(rates.front()), F::NoRate),
        solution(solvePV(r), F::NoSolution),
        solution(solvePMT(r), F::NoSolution),
        solution(solveFV(r), F::NoSolution),
    };
    // A register whose balancing value shows as the stored one is shown
    // and typed as stored, with no residue of the rounding of the others;
    // one that differs in a shown digit is not.
    const std::array<double, kTvmRegisterCount> stored = {r.n, r.iy, r.pv, r.pmt, r.fv};
    balanced_ = true;
    for (std::size_t k = 0; k < kTvmRegisterCount; ++k) {
        SolvedRegister& row = rows_[k];
        if (row.value && row.failure == F::None && sameShownValue(*row.value, stored[k])) {
            row = solution(stored[k], F::NoSolution);
        } else {
            balanced_ = false;
        }
    }
    otherRate_.reset();
    if (rates.size() > 1) otherRate_ = solution(rates[1], F::NoRate);
    // Balanced at every rate (no money in the registers, or N 0 with FV
    // = -PV): no rate, and no N either, is the answer; none is offered.
    const bool everyRate = std::all_of(std::begin(kProbeRates), std::end(kProbeRates),
                                       [&r](double i) { return tvmBalance(r, i).value == 0; });
    if (everyRate) {
        rows_[static_cast<std::size_t>(TvmRegister::IY)] = SolvedRegister{std::nullopt, F::AnyValue, {}};
        otherRate_.reset();
        balanced_ = false;
    }
    if (r.pv == 0 && r.pmt == 0 && r.fv == 0) {
        rows_[static_cast<std::size_t>(TvmRegister::N)] = SolvedRegister{std::nullopt, F::AnyValue, {}};
        balanced_ = false;
    }
    return true;
}

RateReading TvmSolverModel::rateReading() const {
    const TvmRegisters r = registers_.value_or(TvmRegisters{});
    return {r.iy, r.py, r.cy, 100 * periodicRate(r), r.py == 1 && r.cy == 1};
}

}  // namespace cambist
