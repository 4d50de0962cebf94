#include "CashFlowMeasuresModel.h"

#include "UseKeys.h"

#include <cmath>

#include "CalController.h"
#include "CashFlows.h"
#include "NpvProfileModel.h"
#include "NumberText.h"

namespace cambist {

namespace {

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

bool CashFlowMeasuresModel::follow(const CashFlowMeasuresInput& input) {
    if (followed_ && *followed_ == input) return false;
    followed_ = input;
    input_ = input;
    const auto& list = input.flows;
    result_ = {};
    result_.reinvestIy = input.reinvestIy.value_or(input.iy);
    if (list.empty()) {
        result_.payback = result_.discountedPayback = Payback{};
        return true;
    }
    result_.npv = measured(presentValueAtStart(list, input.iy));
    result_.nfv = measured(netFutureValue(list, input.iy));
    result_.payback = payback(list);
    result_.discountedPayback = payback(list, input.iy);
    result_.irr = measured(internalRate(list));
    if (!result_.irr.value) {
        NpvProfileInput profile;
        profile.flows = list;
        result_.npvRoots = computeNpvProfile(profile).profile.roots;
    }
    result_.mirr = measured(modifiedInternalRate(list, input.iy, result_.reinvestIy));
    return true;
}

}  // namespace cambist
