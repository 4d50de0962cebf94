/*
 * Values a list of flows dated by day, with each flow's years counted as its days after the
 * earliest day over 365. Everything is expressed in x = log(1 + rate), so the one valuation,
 * valueAtLog, serves the NPV, the root search and the profile. datedInternalRates samples x on a
 * fixed grid and refines each sign change with zerosOfSamples. datedInternalRate picks the root
 * nearest 10 %.
 */
#include "DatedCashFlows.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "RootSearch.h"

namespace cambist {

namespace {

// The value at x = log(1 + rate), compensated (Neumaier) over many rows.
double valueAtLog(std::span<const DatedFlow> flows, std::int32_t earliest, double x) {
    double sum = 0;
    double lost = 0;
    for (const DatedFlow& flow : flows) {
        // The day difference is taken in 64 bits; 730 days make 2 years.
        const double years = static_cast<double>(static_cast<std::int64_t>(flow.day) - earliest) / 365;
        // exp(-years x) equals (1 + rate)^-years.
        const double term = flow.amount * std::exp(-years * x);
        const double next = sum + term;
        // Adds back what the addition rounded away, from whichever operand is smaller.
        lost += std::fabs(sum) >= std::fabs(term) ? (sum - next) + term : (term - next) + sum;
        sum = next;
    }
    return sum + lost;
}

std::int32_t earliestDay(std::span<const DatedFlow> flows) {
    return std::min_element(flows.begin(), flows.end(), [](const DatedFlow& a, const DatedFlow& b) {
               return a.day < b.day;
           })->day;
}

}  // namespace

double datedNetPresentValue(std::span<const DatedFlow> flows, double rate) {
    // An empty list is worth 0, and earliestDay needs at least one flow.
    if (flows.empty()) return 0;
    return valueAtLog(flows, earliestDay(flows), std::log1p(rate / 100));
}

std::vector<double> datedInternalRates(std::span<const DatedFlow> flows) {
    const bool positive = std::any_of(flows.begin(), flows.end(), [](const DatedFlow& f) { return f.amount > 0; });
    const bool negative = std::any_of(flows.begin(), flows.end(), [](const DatedFlow& f) { return f.amount < 0; });
    // A list of one sign cannot change sign, so no root is sought.
    if (!positive || !negative) return {};
    const std::int32_t earliest = earliestDay(flows);
    // x = log(1 + rate) from -30 (a rate of -100 % to thirteen digits) to
    // 30 (1e15 percent: a return many times the outlay within days), x = 0
    // among the samples.
    std::vector<double> xs;
    std::vector<double> values;
    // 1201 samples 0.05 apart; k = 0 makes x = 0 exactly.
    for (int k = -600; k <= 600; ++k) {
        xs.push_back(k * 0.05);
        values.push_back(valueAtLog(flows, earliest, xs.back()));
    }
    std::vector<double> rates;
    for (const double x : zerosOfSamples([&](double x) { return valueAtLog(flows, earliest, x); }, xs, values)) {
        // The rate is 100 (e^x - 1); x = log 1.1 gives 10.
        rates.push_back(100 * std::expm1(x));
    }
    return rates;
}

std::optional<double> datedInternalRate(std::span<const DatedFlow> flows) {
    const std::vector<double> rates = datedInternalRates(flows);
    if (rates.empty()) return std::nullopt;
    // For example, roots at 5 and 40 give 5.
    return *std::min_element(rates.begin(), rates.end(),
                             [](double a, double b) { return std::fabs(a - 10) < std::fabs(b - 10); });
}

DatedProfile datedProfile(std::span<const DatedFlow> flows, double lo, double hi, int steps) {
    // lo above -100 keeps log1p defined at every sampled rate.
    if (flows.empty() || steps < 1 || !(lo > -100) || !(hi > lo)) return {};
    const std::int32_t earliest = earliestDay(flows);
    return sampledProfile([&](double rate) { return valueAtLog(flows, earliest, std::log1p(rate / 100)); }, lo, hi, steps);
}

}  // namespace cambist
