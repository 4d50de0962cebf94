// The NPV profile sheet's model: the profile of the cash-flow list over a
// range of rates, its roots, and what they say of the IRR key's answer.
//
// computeNpvProfile is a pure function of its inputs, so a view may run it
// on another thread for a long list.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "CashFlowEntry.h"
#include "CashFlows.h"

namespace cambist {

// Whether two lists hold the same rows, amounts compared bit for bit.
bool sameFlows(std::span<const CashFlowEntry> a, std::span<const CashFlowEntry> b);

struct NpvProfileInput {
    std::vector<CashFlowEntry> flows;
    double lowestRate = -50;
    double highestRate = 200;
    bool operator==(const NpvProfileInput& other) const;
};

struct NpvProfileResult {
    // Samples on the curve; also where the roots were looked for.
    static constexpr int kSteps = 400;
    NpvProfile profile;
    std::optional<double> irr;               // the IRR key's answer, if any
    std::optional<std::size_t> irrRoot;      // which root it is
    bool emptyList = false;
    // Whether a root lies where the IRR key cannot find it: outside 0 to
    // 100 %, or at either end (unless it is the key's answer).
    bool rootOutsideKeyRange = false;
};

NpvProfileResult computeNpvProfile(const NpvProfileInput& input);

// Above this many rows a view computes the profile away from the keys.
inline constexpr std::size_t kNpvProfileRowsComputedAtOnce = 5000;

}  // namespace cambist
