// The depreciation sheet's model: the inputs as typed, the schedule, the
// year chosen and what Use types.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Depreciation.h"

namespace cambist {

struct DepreciationSheetInput {
    DepreciationMethod method = DepreciationMethod::DecliningBalance;
    std::optional<double> cost;
    std::optional<double> salvage;
    std::optional<double> life;
    std::optional<double> startMonth;
    std::optional<double> factor;   // read only by the declining balances
    int year = 1;                    // the year chosen, 1-based
};

struct DepreciationSheetResult {
    bool missing = false;            // a value the method needs is not typed
    DepreciationRefusal refusal = DepreciationRefusal::None;
    std::vector<DepreciationYear> years;
    int chosen = 0;                  // index into years: the year asked, within the schedule
    std::string typed;               // the chosen year's depreciation, as Use types it
    bool ok() const { return !missing && refusal == DepreciationRefusal::None; }
};

bool usesFactor(DepreciationMethod method);
DepreciationSheetResult computeDepreciation(const DepreciationSheetInput& input);

}  // namespace cambist
