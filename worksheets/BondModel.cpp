/*
 * Turns the bond sheet's typed inputs into a result. It checks dates, then terms, then either
 * takes the typed yield or solves bondYield for the typed price. It then values the bond at that
 * yield and keys the computed figure for Use. Each failure stops at its first cause.
 */
#include "BondModel.h"

#include "UseKeys.h"

#include "CalController.h"
#include "NumberText.h"

namespace cambist {

BondSheetResult computeBond(const BondSheetInput& in) {
    using R = BondSheetRefusal;
    BondSheetResult r;
    // Returns a copy of r with the refusal set, so an early exit keeps the fields filled before
    // it.
    const auto refuse = [&r](R why) {
        r.refusal = why;
        return r;
    };
    if (!in.settlement || !in.redemption) return refuse(R::NoDates);
    if (!in.coupon || !in.redemptionValue) return refuse(R::MissingTerms);
    const BondTerms terms{*in.settlement, *in.redemption, *in.coupon, *in.redemptionValue, in.couponsPerYear, in.basis};
    r.terms = bondRefusal(terms);
    if (r.terms != BondRefusal::None) return refuse(R::Terms);
    if (in.compute == BondCompute::PriceFromYield) {
        if (!in.yield) return refuse(R::MissingYield);
        r.yield = *in.yield;
    } else {
        if (!in.price) return refuse(R::MissingPrice);
        const auto found = bondYield(terms, *in.price);
        if (!found) return refuse(R::NoYieldForPrice);
        r.yield = *found;
    }
    r.value = bondValue(terms, r.yield);
    if (!r.value) return refuse(R::NoPriceAtYield);
    // Use types the clean price when pricing from a yield, and the yield when solving from a
    // price.
    const double computed = in.compute == BondCompute::PriceFromYield ? r.value->cleanPrice : r.yield;
    r.typed = useKeys(computed);
    return r;
}

}  // namespace cambist
