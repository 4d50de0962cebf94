#include "Bonds.h"

#include <cmath>

#include "DayCounts.h"

namespace cambist {

namespace {

bool usable(const BondTerms& t) {
    return t.settlement < t.redemption && (t.couponsPerYear == 1 || t.couponsPerYear == 2) &&
           std::isfinite(t.couponPercent) && std::isfinite(t.redemptionValue);
}

}  // namespace

CouponDates couponDates(const BondTerms& t) {
    CouponDates dates{};
    const int step = 12 / t.couponsPerYear;
    const bool endOfMonth = isLastDayOfMonth(t.redemption);
    std::vector<std::int32_t> after;
    int k = 0;
    std::int32_t date = t.redemption;
    while (date > t.settlement) {
        after.push_back(date);
        ++k;
        date = addMonths(t.redemption, -step * k, endOfMonth);
    }
    dates.previous = date;
    dates.next.assign(after.rbegin(), after.rend());
    return dates;
}

std::optional<BondValue> bondValue(const BondTerms& t, double yieldPercent) {
    if (!usable(t) || !std::isfinite(yieldPercent)) return std::nullopt;
    const CouponDates dates = couponDates(t);
    const int m = t.couponsPerYear;
    const double c = t.couponPercent / m;
    const double y = yieldPercent / (100.0 * m);
    const std::int32_t next = dates.next.front();
    double e = 0;
    double a = 0;
    if (t.basis == BondBasis::ActualActual) {
        e = static_cast<double>(next - dates.previous);
        a = static_cast<double>(t.settlement - dates.previous);
    } else {
        e = 360.0 / m;
        a = static_cast<double>(daysBetween(dates.previous, t.settlement, DayCount::Calculator360));
    }
    const double dsc = e - a;
    const double n = static_cast<double>(dates.next.size());
    BondValue value{};
    value.accruedInterest = a / e * c;
    if (n == 1) {
        // One coupon left: simple interest to it.
        value.dirtyPrice = (t.redemptionValue + c) / (1 + dsc / e * y);
        const double discount = 1 / (1 + dsc / e * y);
        value.coupons.push_back({next, t.redemptionValue + c, discount, value.dirtyPrice});
        value.macaulayDuration = dsc / e / m;
    } else {
        double sum = 0;
        double weighted = 0;
        for (std::size_t k = 0; k < dates.next.size(); ++k) {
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
    if (!std::isfinite(value.cleanPrice)) return std::nullopt;
    return value;
}

std::optional<double> bondYield(const BondTerms& t, double cleanPrice) {
    if (!std::isfinite(cleanPrice)) return std::nullopt;
    const auto priceAt = [&t](double yield) {
        const auto value = bondValue(t, yield);
        return value ? value->cleanPrice : std::nan("");
    };
    double lo = -99;
    double hi = 10000;
    double atLo = priceAt(lo);
    const double atHi = priceAt(hi);
    if (!(atLo >= cleanPrice && atHi <= cleanPrice)) return std::nullopt;
    for (int step = 0; step < 200 && hi - lo > 1e-12; ++step) {
        const double mid = (lo + hi) / 2;
        const double at = priceAt(mid);
        if (!std::isfinite(at)) return std::nullopt;
        if (at > cleanPrice) {
            lo = mid;
            atLo = at;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace cambist
