#include "TvmSolverModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CalController.h"
#include "NumberText.h"
#include "Tvm.h"
#include "TvmRates.h"

namespace cambist {

namespace {

// Twelve typed digits round a value by up to 5e-12 of itself: registers
// that balance within this share of their terms balance as typed.
constexpr double kTypedBalance = 1e-11;

SolvedRegister solution(std::optional<double> value, SolvedRegister::Failure failure) {
    SolvedRegister row;
    if (!value || !std::isfinite(*value)) {
        row.failure = failure;
        return row;
    }
    row.value = value;
    row.typed = typeableText(*value, MAX_DIGITS).value_or(std::string());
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
    const TvmBalance balance = tvmBalance(r, periodicRate(r));
    balanced_ = std::isfinite(balance.value) && balance.scale > 0 &&
                std::fabs(balance.value) <= kTypedBalance * balance.scale;
    std::vector<double> rates = balancingRates(r);
    if (balanced_) {
        // The stored I/Y is one of the rates; list it first.
        for (double& rate : rates) {
            if (std::fabs(rate - r.iy) <= 1e-9 * std::max(1.0, std::fabs(r.iy))) rate = r.iy;
        }
        std::stable_partition(rates.begin(), rates.end(), [&r](double rate) { return rate == r.iy; });
        rows_ = {solution(r.n, F::NoSolution), solution(r.iy, F::NoRate), solution(r.pv, F::NoSolution),
                 solution(r.pmt, F::NoSolution), solution(r.fv, F::NoSolution)};
        if (r.n < 0) rows_[0] = periods(r);
    } else {
        rows_ = {
            periods(r),
            solution(rates.empty() ? std::nullopt : std::optional<double>(rates.front()), F::NoRate),
            solution(solvePV(r), F::NoSolution),
            solution(solvePMT(r), F::NoSolution),
            solution(solveFV(r), F::NoSolution),
        };
    }
    otherRate_.reset();
    if (rates.size() > 1) otherRate_ = solution(rates[1], F::NoRate);
    return true;
}

RateReading TvmSolverModel::rateReading() const {
    const TvmRegisters r = registers_.value_or(TvmRegisters{});
    return {r.iy, r.py, r.cy, 100 * periodicRate(r), r.py == 1 && r.cy == 1};
}

}  // namespace cambist
