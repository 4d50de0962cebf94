// What an analyst reads off a cash-flow list beside NPV and IRR: the net
// future value, payback and discounted payback, and the modified internal
// rate of return. Each row's period t is its year minus the list's earliest
// year; rows of one year add up to that period's flow.
#pragma once

#include <optional>
#include <span>

#include "CashFlowEntry.h"

namespace cambist {

// NPV at iy percent to the earliest year, and its value at the last year:
// NPV (1 + I)^n with n the last t. None for an empty list.
std::optional<double> presentValueAtStart(std::span<const CashFlowEntry> flows, double iy);
std::optional<double> netFutureValue(std::span<const CashFlowEntry> flows, double iy);

// The periods until the cumulative flow, starting below zero, first reaches
// zero or more, interpolated inside the period where it does (its flow
// taken as spread over the period); discounted at iy percent when given.
struct Payback {
    enum class Outcome { Reached, NotReached, NoOutlay, EmptyList };
    Outcome outcome = Outcome::EmptyList;
    double periods = 0;                    // when reached
    std::optional<double> negativeAgainAt;  // t where the sum turns below zero again later
};
Payback payback(std::span<const CashFlowEntry> flows, std::optional<double> discountIy = std::nullopt);

// The modified IRR in percent: positive flows reinvested at reinvestIy to
// the last period, negative ones financed at financeIy back to the first,
// [sum of grown positives / -sum of discounted negatives]^(1/n) - 1. None
// without both signs or over no periods.
std::optional<double> modifiedInternalRate(std::span<const CashFlowEntry> flows, double financeIy, double reinvestIy);

}  // namespace cambist
