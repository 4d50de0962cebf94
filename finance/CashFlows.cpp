#include "CashFlows.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace cambist {

namespace {

// The list's net present value at iy, discounted to its earliest year rather
// than to year 0: the same value times (1 + i)^earliest, so of the same sign
// everywhere and with the same roots. Every exponent is then at least 0 and
// no more than the list's span, so a list of calendar years (2024 ...) or of
// far negative years stays in range where pow(g, year) alone would overflow
// or underflow for every row. When the rows of the earliest year sum to zero
// and every later term has vanished, the zero is no root, and NaN says so.
double npvFromEarliestYear(std::span<const CashFlowEntry> flows, double iy, double earliest) {
    const double g = iy / 100 + 1;
    double sum = 0;
    bool anyTerm = false;
    bool anyAmount = false;
    for (const CashFlowEntry& flow : flows) {
        const double term = flow.amount() / std::pow(g, static_cast<double>(flow.year()) - earliest);
        sum = sum + term;
        anyTerm = anyTerm || term != 0;
        anyAmount = anyAmount || flow.amount() != 0;
    }
    return sum == 0 && !anyTerm && anyAmount ? std::nan("") : sum;
}

// A product that is zero or NaN counts as no sign change.
bool signChanges(double end, double mid) { return end * mid < 0; }

// The list as a polynomial in v = 1 / (1 + i): the amounts of each year
// summed, at their distance from the earliest year, so one value costs one
// multiplication and one addition a year (Horner's rule, from the latest
// year back), and pow only where years are not consecutive.
class DiscountPolynomial {
public:
    explicit DiscountPolynomial(std::span<const CashFlowEntry> flows) {
        std::map<std::int32_t, double> byYear;
        for (const CashFlowEntry& flow : flows) {
            byYear[flow.year()] += flow.amount();
            anyAmount_ = anyAmount_ || flow.amount() != 0;
        }
        terms_.reserve(byYear.size());
        for (auto it = byYear.begin(); it != byYear.end(); ++it) {
            const auto next = std::next(it);
            // Differences of 32-bit years, taken in 64 bits.
            const double gap = next == byYear.end()
                                   ? 0.0
                                   : static_cast<double>(static_cast<std::int64_t>(next->first) - it->first);
            terms_.push_back({it->second, gap});
        }
    }

    // The value at iy percent, to the earliest year; NaN when the earliest
    // year's amounts sum to zero and every later term vanished.
    double operator()(double iy) const {
        if (terms_.empty()) return 0;
        const double v = 1 / (iy / 100 + 1);
        double value = terms_.back().amount;
        double tail = 0;  // the later years' value, to the earliest year
        for (std::size_t k = terms_.size() - 1; k-- > 0;) {
            const double gap = terms_[k].gapToNext;
            tail = value * (gap == 1 ? v : std::pow(v, gap));
            value = terms_[k].amount + tail;
        }
        if (terms_.front().amount == 0 && tail == 0 && anyAmount_) return std::nan("");
        return value;
    }

private:
    struct Term {
        double amount;
        double gapToNext;  // years to the next term; 0 for the last
    };
    std::vector<Term> terms_;
    bool anyAmount_ = false;
};

}  // namespace

std::int32_t earliestYear(std::span<const CashFlowEntry> flows) {
    return std::min_element(flows.begin(), flows.end(), [](const auto& a, const auto& b) {
               return a.year() < b.year();
           })->year();
}

double netPresentValue(std::span<const CashFlowEntry> flows, double iy) {
    const double g = iy / 100 + 1;
    double sum = 0;
    for (const CashFlowEntry& flow : flows) {
        sum = sum + flow.amount() / std::pow(g, static_cast<double>(flow.year()));
    }
    return sum;
}

std::optional<double> internalRate(std::span<const CashFlowEntry> flows) {
    if (std::fabs(netPresentValue(flows, 0)) < EPSILON) {
        return 0.0;
    }
    const double base = static_cast<double>(earliestYear(flows));
    return bisectKeyRange([&](double iy) { return npvFromEarliestYear(flows, iy, base); }, 0.0, signChanges);
}

NpvProfile npvProfile(std::span<const CashFlowEntry> flows, double lo, double hi, int steps) {
    NpvProfile profile;
    if (flows.empty() || steps < 1 || !(lo > -100) || !(hi > lo)) return profile;
    const DiscountPolynomial value(flows);
    const auto count = static_cast<std::size_t>(steps) + 1;
    profile.rates.reserve(count);
    profile.values.reserve(count);
    for (int k = 0; k <= steps; ++k) {
        const double rate = k == steps ? hi : lo + (hi - lo) * k / steps;
        const double npv = value(rate);
        profile.rates.push_back(rate);
        profile.values.push_back(std::isfinite(npv) ? npv : std::nan(""));
    }
    const double width = EPSILON * std::max(1.0, (hi - lo) / steps);
    for (std::size_t k = 0; k < count; ++k) {
        const double atRight = profile.values[k];
        if (atRight == 0) {
            profile.roots.push_back(profile.rates[k]);
        } else if (k > 0 && signChanges(profile.values[k - 1], atRight)) {
            // Within one step the value crosses zero once, between its ends.
            const RateBracket bracket{profile.rates[k - 1], profile.rates[k], profile.values[k - 1], atRight};
            if (const auto root = bisectRate(value, 0.0, signChanges, bracket, width)) profile.roots.push_back(*root);
        }
    }
    return profile;
}

}  // namespace cambist
