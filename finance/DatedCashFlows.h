// Cash flows at dates: XNPV and XIRR as the spreadsheets define them (a
// 365-day year counted from the earliest date; rows on one date add up),
// and every rate where XNPV is zero.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "RootSearch.h"

namespace cambist {

struct DatedFlow {
    std::int32_t day;  // days since 1970-01-01
    double amount;
    bool operator==(const DatedFlow&) const = default;
};

// sum of amount / (1 + rate / 100)^((day - earliest day) / 365), rate in
// percent a year above -100; 0 for an empty list.
double datedNetPresentValue(std::span<const DatedFlow> flows, double rate);

// Every rate above -100 % a year (and below 1e15 %) where the value is
// zero, rising; none without both a positive and a negative amount.
std::vector<double> datedInternalRates(std::span<const DatedFlow> flows);

// The XIRR a spreadsheet reports: of several rates, the one nearest its
// starting guess of 10 %.
std::optional<double> datedInternalRate(std::span<const DatedFlow> flows);

// The value against the rate over [lo, hi]: steps + 1 samples and the
// roots there.
using DatedProfile = RateProfile;
DatedProfile datedProfile(std::span<const DatedFlow> flows, double lo, double hi, int steps);

}  // namespace cambist
