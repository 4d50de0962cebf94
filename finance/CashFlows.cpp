#include "CashFlows.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "RootSearch.h"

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

// The list as sums of each year's amounts at their distance t from the
// earliest year, valued at a rate as sum(amount * v^t), v = 1 / (1 + i).
// v^t is exp(-t * log1p(i)), which keeps its digits where pow(1 + i, t)
// would amplify the rounding of 1 + i by t (a 60,000-year list at 0.001 %
// loses five digits that way). The exponential is taken afresh at every gap
// between years and every kAnchorEvery consecutive years; between, one
// multiplication by v a year keeps the cost of a value near one
// multiplication and one addition a year. The sum is compensated
// (Neumaier), so tens of thousands of terms add up to the last digit.
class DiscountedYears {
public:
    explicit DiscountedYears(std::span<const CashFlowEntry> flows) {
        std::map<std::int32_t, double> byYear;
        for (const CashFlowEntry& flow : flows) {
            byYear[flow.year()] += flow.amount();
            anyAmount_ = anyAmount_ || flow.amount() != 0;
        }
        terms_.reserve(byYear.size());
        const std::int64_t earliest = byYear.empty() ? 0 : byYear.begin()->first;
        for (const auto& [year, amount] : byYear) {
            // Differences of 32-bit years, taken in 64 bits.
            terms_.push_back({amount, static_cast<double>(static_cast<std::int64_t>(year) - earliest)});
        }
    }

    // The value at iy percent (above -100), to the earliest year; NaN when
    // the earliest year's amounts sum to zero and every later term vanished.
    double operator()(double iy) const {
        if (terms_.empty()) return 0;
        const double rate = std::log1p(iy / 100);
        const double v = std::exp(-rate);
        double sum = 0;
        double lost = 0;  // what the additions rounded away
        double power = 1;
        for (std::size_t k = 1; k < terms_.size(); ++k) {
            const bool consecutive = terms_[k].t == terms_[k - 1].t + 1;
            power = consecutive && k % kAnchorEvery != 0 ? power * v : std::exp(-terms_[k].t * rate);
            const double term = terms_[k].amount * power;
            const double next = sum + term;
            lost += std::fabs(sum) >= std::fabs(term) ? (sum - next) + term : (term - next) + sum;
            sum = next;
        }
        const double later = sum + lost;
        const double first = terms_.front().amount;
        if (first == 0 && later == 0 && anyAmount_) return std::nan("");
        return first + later;
    }

private:
    static constexpr std::size_t kAnchorEvery = 256;
    struct Term {
        double amount;
        double t;  // years after the earliest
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
    if (flows.empty() || steps < 1 || !(lo > -100) || !(hi > lo)) return {};
    const DiscountedYears value(flows);
    return sampledProfile([&value](double rate) { return value(rate); }, lo, hi, steps);
}

}  // namespace cambist
