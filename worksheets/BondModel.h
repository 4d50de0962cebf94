// The bond sheet's model: the terms as typed, the price from the yield or
// the yield from the price, and what Use types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Bonds.h"

namespace cambist {

enum class BondCompute : std::uint8_t { PriceFromYield, YieldFromPrice };

enum class BondSheetRefusal : std::uint8_t {
    None,
    NoDates,          // a date is no date
    MissingTerms,     // the coupon or the redemption value is not typed
    Terms,            // the terms describe no bond: see BondSheetResult::terms
    MissingYield,
    MissingPrice,
    NoYieldForPrice,  // no yield in kBondYieldLowest ... kBondYieldHighest gives the price
    NoPriceAtYield,   // the yield gives no finite price
};

struct BondSheetInput {
    std::optional<std::int32_t> settlement;
    std::optional<std::int32_t> redemption;
    std::optional<double> coupon;
    std::optional<double> redemptionValue;
    std::optional<double> yield;
    std::optional<double> price;
    int couponsPerYear = 2;
    BondBasis basis = BondBasis::Thirty360;
    BondCompute compute = BondCompute::PriceFromYield;
};

struct BondSheetResult {
    BondSheetRefusal refusal = BondSheetRefusal::None;
    BondRefusal terms = BondRefusal::None;
    double yield = 0;
    std::optional<BondValue> value;
    std::string typed;   // the price or the yield computed, as Use types it
    bool ok() const { return refusal == BondSheetRefusal::None; }
};

BondSheetResult computeBond(const BondSheetInput& input);

}  // namespace cambist
