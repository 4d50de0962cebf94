// The cash-flow measures sheet's model: NPV, NFV, payback, discounted
// payback, IRR and MIRR of the calculator's list at its I/Y, with a
// reinvestment rate of the sheet's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CashFlowEntry.h"
#include "CashFlowMeasures.h"

namespace cambist {

struct CashFlowMeasuresInput {
    std::vector<CashFlowEntry> flows;
    double iy = 0;                         // the finance and discount rate
    std::optional<double> reinvestIy;      // none: the same as I/Y
    bool operator==(const CashFlowMeasuresInput& other) const;
};

struct MeasuredValue {
    std::optional<double> value;
    std::string typed;  // the keys Use types; empty when none could
};

struct CashFlowMeasuresResult {
    MeasuredValue npv;   // to the earliest year
    MeasuredValue nfv;   // at the last year
    Payback payback;
    Payback discountedPayback;
    MeasuredValue irr;   // the IRR key's answer
    // Where the IRR key finds nothing: every rate of the NPV profile's
    // default range where the NPV is zero, as that sheet lists them.
    std::vector<double> npvRoots;
    MeasuredValue mirr;
    double reinvestIy = 0;
};

// Every measure of the input: a pure function, so a view may run it away
// from the keys on a copy of its input.
CashFlowMeasuresResult computeMeasures(const CashFlowMeasuresInput& input);

// Above this many rows a view computes the measures away from the keys.
inline constexpr std::size_t kMeasuresRowsComputedAtOnce = 5000;

class CashFlowMeasuresModel {
public:
    // Computes anew; answers false when the input is the one it has.
    bool follow(const CashFlowMeasuresInput& input);
    const CashFlowMeasuresResult& result() const { return result_; }
    const CashFlowMeasuresInput& input() const { return input_; }

private:
    std::optional<CashFlowMeasuresInput> followed_;
    CashFlowMeasuresInput input_;
    CashFlowMeasuresResult result_;
};

}  // namespace cambist
