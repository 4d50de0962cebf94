// A bond between coupon dates, by the street formulas of the financial
// calculators (SIA): clean price from yield and yield from price, accrued
// interest, Macaulay and modified duration, and the coupons still to come.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace cambist {

enum class BondBasis : std::uint8_t { ActualActual, Thirty360 };

struct BondTerms {
    std::int32_t settlement;   // days since 1970-01-01
    std::int32_t redemption;   // maturity or call date, a coupon date
    double couponPercent;      // a year, of par
    double redemptionValue = 100;  // per 100 of par
    int couponsPerYear = 2;    // 1 or 2
    BondBasis basis = BondBasis::ActualActual;
};

struct CouponPayment {
    std::int32_t date;
    double amount;            // coupon, and the redemption value at the last
    double discountFactor;    // at the yield, from settlement
    double presentValue;
};

struct BondValue {
    double cleanPrice;
    double accruedInterest;
    double dirtyPrice;
    double macaulayDuration;  // years
    double modifiedDuration;
    std::vector<CouponPayment> coupons;
};

// Why terms describe no bond; None when they do.
enum class BondRefusal : std::uint8_t {
    None,
    NotFinite,          // the coupon or the redemption value is not a number
    SettlementLate,     // the settlement is not before the redemption
    NegativeCoupon,
    NoRedemptionValue,  // the redemption value is not above 0
    CouponsPerYear,     // not 1 or 2
};
BondRefusal bondRefusal(const BondTerms& terms);

// The yields the price is searched over, percent a year: below the lowest
// the discounting has no meaning, above the highest no price is told apart.
inline constexpr double kBondYieldLowest = -99;
inline constexpr double kBondYieldHighest = 10000;

// None when the terms are refused or the yield is not finite.
std::optional<BondValue> bondValue(const BondTerms& terms, double yieldPercent);

// The yield, in percent a year, at which the clean price is price: the
// price falls as the yield rises, so one bisection of kBondYieldLowest to
// kBondYieldHighest finds it. None when no yield there gives that price.
std::optional<double> bondYield(const BondTerms& terms, double cleanPrice);

// The coupon dates after settlement up to redemption, stepped back from it
// by 12 / couponsPerYear months with the end-of-month rule, and the coupon
// date on or before settlement.
struct CouponDates {
    std::int32_t previous;
    std::vector<std::int32_t> next;
};
CouponDates couponDates(const BondTerms& terms);

}  // namespace cambist
