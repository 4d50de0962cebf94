#include "TvmSolverModel.h"

#include <cmath>

#include "CalController.h"
#include "NumberText.h"
#include "Tvm.h"

namespace cambist {

namespace {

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

}  // namespace

bool TvmSolverModel::follow(const TvmRegisters& r) {
    if (registers_ == r) return false;
    registers_ = r;
    using F = SolvedRegister::Failure;
    rows_ = {
        solution(solveN(r), F::NoSolution),
        solution(solveIY(r), F::NoRateInSearchRange),
        solution(solvePV(r), F::NoSolution),
        solution(solvePMT(r), F::NoSolution),
        solution(solveFV(r), F::NoSolution),
    };
    return true;
}

}  // namespace cambist
