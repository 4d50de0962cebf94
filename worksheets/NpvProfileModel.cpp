#include "NpvProfileModel.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>

#include "RateSearch.h"

namespace cambist {

bool sameFlows(std::span<const CashFlowEntry> a, std::span<const CashFlowEntry> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CashFlowEntry& x, const CashFlowEntry& y) {
        return x.year() == y.year() && std::bit_cast<std::uint64_t>(x.amount()) == std::bit_cast<std::uint64_t>(y.amount());
    });
}

bool NpvProfileInput::operator==(const NpvProfileInput& other) const {
    return lowestRate == other.lowestRate && highestRate == other.highestRate && sameFlows(flows, other.flows);
}

NpvProfileResult computeNpvProfile(const NpvProfileInput& input) {
    NpvProfileResult result;
    result.emptyList = input.flows.empty();
    if (result.emptyList) return result;
    result.profile = npvProfile(input.flows, input.lowestRate, input.highestRate, NpvProfileResult::kSteps);
    result.irr = internalRate(input.flows);
    const auto& roots = result.profile.roots;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        if (result.irr && std::fabs(roots[k] - *result.irr) < kSameRateTolerance) result.irrRoot = k;
    }
    // The key's bisection finds neither end of its range, but a list whose
    // sum is zero gives 0 % at once: a root the key gives is never outside.
    for (std::size_t k = 0; k < roots.size(); ++k) {
        const bool outside = roots[k] <= kRateSearchLowest || roots[k] >= kRateSearchHighest;
        if (outside && result.irrRoot != k) result.rootOutsideKeyRange = true;
    }
    return result;
}

}  // namespace cambist
