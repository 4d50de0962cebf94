/*
 * Computes every cash-flow measure of a list at a finance rate. CashFlowMeasuresModel caches the
 * input and the result, and recomputes only when an input differs from the one it last followed.
 */
#include "CashFlowMeasuresModel.h"

#include "UseKeys.h"

#include <cmath>

#include "CalController.h"
#include "CashFlows.h"
#include "NpvProfileModel.h"
#include "NumberText.h"

namespace cambist {

namespace {

// Keeps a value and its keys only for a finite answer; a missing, infinite or NaN value leaves
// both empty.
MeasuredValue measured(std::optional<double> value) {
    MeasuredValue m;
    if (!value || !std::isfinite(*value)) return m;
    m.value = value;
    m.typed = useKeys(*value);
    return m;
}

}  // namespace

bool CashFlowMeasuresInput::operator==(const CashFlowMeasuresInput& other) const {
    return iy == other.iy && reinvestIy == other.reinvestIy && sameFlows(flows, other.flows);
}

CashFlowMeasuresResult computeMeasures(const CashFlowMeasuresInput& input) {
    CashFlowMeasuresResult result;
    const auto& list = input.flows;
    // The reinvestment rate falls back to I/Y when the sheet gives none; it is recorded even for
    // an empty list.
    result.reinvestIy = input.reinvestIy.value_or(input.iy);
    if (list.empty()) {
        // An empty list gets default paybacks and no other measure.
        result.payback = result.discountedPayback = Payback{};
        return result;
    }
    result.npv = measured(presentValueAtStart(list, input.iy));
    result.nfv = measured(netFutureValue(list, input.iy));
    result.payback = payback(list);
    result.discountedPayback = payback(list, input.iy);
    result.irr = measured(internalRate(list));
    // The NPV profile's roots are computed only when IRR finds nothing, over that sheet's default
    // range.
    if (!result.irr.value) {
        NpvProfileInput profile;
        profile.flows = list;
        result.npvRoots = computeNpvProfile(profile).profile.roots;
    }
    result.mirr = measured(modifiedInternalRate(list, input.iy, result.reinvestIy));
    return result;
}

bool CashFlowMeasuresModel::follow(const CashFlowMeasuresInput& input) {
    // The first input always computes, as followed_ starts empty.
    if (followed_ && *followed_ == input) return false;
    followed_ = input;
    input_ = input;
    result_ = computeMeasures(input);
    return true;
}

}  // namespace cambist
