/*
 * Reads measures off a flow list. periodsOf first collapses the rows into one flow per year, in
 * rising order, with t counted from the earliest year; each measure rebuilds this list itself.
 * discount gives the factor (1 + i)^-t, which every measure uses. The net future value grows the
 * NPV to the last period, payback walks the cumulative sum, and the modified rate compares grown
 * positives with discounted negatives.
 */
#include "CashFlowMeasures.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace cambist {

namespace {

struct Period {
    double t;
    double amount;
};

// The list as one flow per year, in order, at t = year - earliest year.
std::vector<Period> periodsOf(std::span<const CashFlowEntry> flows) {
    // The map keeps years sorted, so the periods rise in t and the first has t = 0.
    std::map<std::int32_t, double> byYear;
    for (const CashFlowEntry& flow : flows) byYear[flow.year()] += flow.amount();
    std::vector<Period> periods;
    if (byYear.empty()) return periods;
    const std::int64_t earliest = byYear.begin()->first;
    for (const auto& [year, amount] : byYear) {
        // The difference is taken in 64 bits, so two far-apart 32-bit years cannot overflow.
        periods.push_back({static_cast<double>(static_cast<std::int64_t>(year) - earliest), amount});
    }
    return periods;
}

// (1 + iy / 100)^-t, keeping its digits for small rates.
double discount(double iy, double t) { return std::exp(-t * std::log1p(iy / 100)); }

}  // namespace

std::optional<double> presentValueAtStart(std::span<const CashFlowEntry> flows, double iy) {
    const std::vector<Period> periods = periodsOf(flows);
    if (periods.empty()) return std::nullopt;
    double sum = 0;
    for (const Period& p : periods) sum += p.amount * discount(iy, p.t);
    return sum;
}

std::optional<double> netFutureValue(std::span<const CashFlowEntry> flows, double iy) {
    const auto npv = presentValueAtStart(flows, iy);
    if (!npv) return std::nullopt;
    // The list is not empty here, since the NPV exists. Dividing by the discount multiplies by (1
    // + i)^n: an NPV of 100 at 10 % with n = 2 gives 121.
    const double n = periodsOf(flows).back().t;
    return *npv / discount(iy, n);
}

Payback payback(std::span<const CashFlowEntry> flows, std::optional<double> discountIy) {
    Payback result;
    std::vector<Period> periods = periodsOf(flows);
    if (periods.empty()) return result;
    if (discountIy) {
        // Discounted payback discounts each flow before summing.
        for (Period& p : periods) p.amount *= discount(*discountIy, p.t);
    }
    // A first flow of zero, above zero or NaN counts as no outlay.
    if (!(periods.front().amount < 0)) {
        result.outcome = Payback::Outcome::NoOutlay;
        return result;
    }
    result.outcome = Payback::Outcome::NotReached;
    double cumulative = periods.front().amount;
    bool reached = false;
    for (std::size_t k = 1; k < periods.size(); ++k) {
        const double before = cumulative;
        cumulative += periods[k].amount;
        if (!reached && before < 0 && cumulative >= 0) {
            reached = true;
            result.outcome = Payback::Outcome::Reached;
            // The crossing is placed inside the year ending at t. For example, flows -100, 60, 60
            // leave -40 after t = 1, so periods = 2 - 1 + 40 / 60 = 1.667.
            result.periods = periods[k].t - 1 + (-before) / periods[k].amount;
        } else if (reached && cumulative < 0 && !result.negativeAgainAt) {
            result.negativeAgainAt = periods[k].t;
        }
    }
    return result;
}

std::optional<double> modifiedInternalRate(std::span<const CashFlowEntry> flows, double financeIy, double reinvestIy) {
    const std::vector<Period> periods = periodsOf(flows);
    if (periods.size() < 2) return std::nullopt;
    const double n = periods.back().t;
    double grown = 0;
    double financed = 0;
    for (const Period& p : periods) {
        // Each positive flow is grown forward to t = n by dividing by its discount over n - t.
        if (p.amount > 0) grown += p.amount / discount(reinvestIy, n - p.t);
        // Each negative flow is discounted to t = 0 and added as a positive amount.
        if (p.amount < 0) financed -= p.amount * discount(financeIy, p.t);
    }
    // n is 0 when every row falls in one year.
    if (!(grown > 0) || !(financed > 0) || !(n > 0)) return std::nullopt;
    // For example, 121 grown against 100 financed with n = 2 gives 10 %.
    const double rate = 100 * std::expm1(std::log(grown / financed) / n);
    if (!std::isfinite(rate)) return std::nullopt;
    return rate;
}

}  // namespace cambist
