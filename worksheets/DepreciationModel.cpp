/*
 * Checks that every typed value the method needs is there. It then vets the input with
 * depreciationRefusal, builds the schedule with depreciationSchedule, and keys the chosen year's
 * depreciation for Use.
 */
#include "DepreciationModel.h"

#include "UseKeys.h"

#include <algorithm>

#include "CalController.h"
#include "NumberText.h"

namespace cambist {

bool usesFactor(DepreciationMethod method) {
    return method == DepreciationMethod::DecliningBalance || method == DepreciationMethod::DecliningToStraight;
}

DepreciationSheetResult computeDepreciation(const DepreciationSheetInput& in) {
    DepreciationSheetResult r;
    const bool factorNeeded = usesFactor(in.method);
    if (!in.cost || !in.salvage || !in.life || !in.startMonth || (factorNeeded && !in.factor)) {
        r.missing = true;
        return r;
    }
    const DepreciationInput input{in.method, *in.cost, *in.salvage, *in.life, *in.startMonth,
                                  factorNeeded ? *in.factor : 200};
    r.refusal = depreciationRefusal(input);
    if (r.refusal != DepreciationRefusal::None) return r;
    r.years = depreciationSchedule(input);
    // A year outside the schedule is pulled to its nearest end: year 0 gives index 0, and year 99
    // of a 5-year schedule gives index 4.
    r.chosen = std::clamp(in.year, 1, static_cast<int>(r.years.size())) - 1;
    r.typed = useKeys(r.years[static_cast<std::size_t>(r.chosen)].depreciation);
    return r;
}

}  // namespace cambist
