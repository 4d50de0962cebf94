/*
 * Prices a bond between coupon dates and finds its yield from a price. bondRefusal screens the
 * terms, couponDates steps back from redemption to list the coupons still to come and the coupon
 * date before them, and bondValue discounts those coupons at a yield. bondYield calls bondValue
 * again and again inside a bisection. bondValue and bondYield both run bondRefusal first, so
 * couponDates only sees one or two coupons a year and a settlement before redemption.
 */
#include "Bonds.h"

#include <algorithm>
#include <cmath>

#include "DayCounts.h"
#include "RootSearch.h"

namespace cambist {

BondRefusal bondRefusal(const BondTerms& t) {
    if (!std::isfinite(t.couponPercent) || !std::isfinite(t.redemptionValue)) return BondRefusal::NotFinite;
    // Settlement before redemption makes couponDates take at least one date, so bondValue can read
    // dates.next.front().
    if (t.settlement >= t.redemption) return BondRefusal::SettlementLate;
    if (t.couponPercent < 0) return BondRefusal::NegativeCoupon;
    if (!(t.redemptionValue > 0)) return BondRefusal::NoRedemptionValue;
    if (t.couponsPerYear != 1 && t.couponsPerYear != 2) return BondRefusal::CouponsPerYear;
    return BondRefusal::None;
}

CouponDates couponDates(const BondTerms& t) {
    CouponDates dates{};
    // 6 months between coupons for two a year, 12 for one.
    const int step = 12 / t.couponsPerYear;
    const bool endOfMonth = isLastDayOfMonth(t.redemption);
    std::vector<std::int32_t> after;
    int k = 0;
    std::int32_t date = t.redemption;
    while (date > t.settlement) {
        after.push_back(date);
        ++k;
        // Each date is counted back from redemption, not from the date before it, so a day clipped
        // in a short month does not carry into earlier dates.
        date = addMonths(t.redemption, -step * k, endOfMonth);
    }
    // The first date not after settlement; it equals settlement when the bond settles on a coupon
    // date.
    dates.previous = date;
    // Reversed so next is rising and its front is the next coupon.
    dates.next.assign(after.rbegin(), after.rend());
    return dates;
}

std::optional<BondValue> bondValue(const BondTerms& t, double yieldPercent) {
    if (bondRefusal(t) != BondRefusal::None || !std::isfinite(yieldPercent)) return std::nullopt;
    const CouponDates dates = couponDates(t);
    const int m = t.couponsPerYear;
    // Per-period coupon and yield: a 6 % coupon paid twice a year at a 7 % yield gives c = 3 and y
    // = 0.035.
    const double c = t.couponPercent / m;
    const double y = yieldPercent / (100.0 * m);
    const std::int32_t next = dates.next.front();
    double e = 0;
    double a = 0;
    if (t.basis == BondBasis::ActualActual) {
        e = static_cast<double>(next - dates.previous);
        a = static_cast<double>(t.settlement - dates.previous);
    } else {
        // The US rule, with a period that starts at the end of February
        // counted from its 30th, so the days accrued never pass the 360/m
        // of the period (the calculators' rule counts 182 of 180 there).
        e = 360.0 / m;
        // Settled on a coupon date at the end of February, the count
        // would give -1 or -2: nothing has accrued.
        a = t.settlement == dates.previous
                ? 0.0
                : std::clamp(static_cast<double>(daysBetween(dates.previous, t.settlement, DayCount::Us360)), 0.0, e);
    }
    // The days from settlement to the next coupon.
    const double dsc = e - a;
    const double n = static_cast<double>(dates.next.size());
    BondValue value{};
    // For example, 91 of 182 days accrued on a coupon of 3 gives 1.5.
    value.accruedInterest = a / e * c;
    if (n == 1) {
        // One coupon left: simple interest to it.
        value.dirtyPrice = (t.redemptionValue + c) / (1 + dsc / e * y);
        const double discount = 1 / (1 + dsc / e * y);
        value.coupons.push_back({next, t.redemptionValue + c, discount, value.dirtyPrice});
        // A single payment's duration is its time away in years.
        value.macaulayDuration = dsc / e / m;
    } else {
        double sum = 0;
        double weighted = 0;
        for (std::size_t k = 0; k < dates.next.size(); ++k) {
            // The first payment is dsc/e of a period away and each later one a whole period
            // further: with dsc/e = 0.5 that is 0.5, 1.5, 2.5.
            const double periods = static_cast<double>(k) + dsc / e;
            const double discount = std::pow(1 + y, -periods);
            const double amount = c + (k + 1 == dates.next.size() ? t.redemptionValue : 0);
            const double present = amount * discount;
            value.coupons.push_back({dates.next[k], amount, discount, present});
            sum += present;
            weighted += periods / m * present;
        }
        value.dirtyPrice = sum;
        value.macaulayDuration = weighted / sum;
    }
    value.cleanPrice = value.dirtyPrice - value.accruedInterest;
    value.modifiedDuration = value.macaulayDuration / (1 + y);
    // A yield near the low end over many periods can drive the discount factors past a double's
    // range; such a price is refused.
    if (!std::isfinite(value.cleanPrice)) return std::nullopt;
    return value;
}

std::optional<double> bondYield(const BondTerms& t, double cleanPrice) {
    if (!std::isfinite(cleanPrice) || bondRefusal(t) != BondRefusal::None) return std::nullopt;
    const auto excess = [&t, cleanPrice](double yield) {
        const auto value = bondValue(t, yield);
        return value ? value->cleanPrice - cleanPrice : std::nan("");
    };
    const double atLowest = excess(kBondYieldLowest);
    const double atHighest = excess(kBondYieldHighest);
    // An exact zero at either end is returned as that end.
    if (atLowest == 0) return kBondYieldLowest;
    if (atHighest == 0) return kBondYieldHighest;
    // The price falls as the yield rises, so the target lies inside the range only when the excess
    // is above 0 at the lowest yield and below 0 at the highest. A NaN at either end fails this
    // test.
    if (!(atLowest > 0 && atHighest < 0)) return std::nullopt;
    return bisectSignChange(excess, kBondYieldLowest, kBondYieldHighest);
}

}  // namespace cambist
