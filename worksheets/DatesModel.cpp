/*
 * Completes the dates sheet and measures the pair under every convention. When a date is to be
 * computed, the known date is moved by a whole number of days: forward to give the second date,
 * backward to give the first. Refusals name the first input that stops the computation. The
 * result's dates and counts are filled only once both dates are known.
 */
#include "DatesModel.h"

#include "UseKeys.h"

#include <cmath>

#include "DayCounts.h"
#include "CalController.h"
#include "NumberText.h"

namespace cambist {

namespace {

// Pairs a 30/360 convention's day count with its year fraction.
ConventionCount count360(std::int32_t a, std::int32_t b, DayCount convention) {
    return {daysBetween(a, b, convention), yearFraction360(a, b, convention)};
}

}  // namespace

DatesResult computeDates(const DatesInput& in) {
    DatesResult r;
    std::optional<std::int32_t> first = in.first;
    std::optional<std::int32_t> second = in.second;
    // For SecondDate the known date is the first; for FirstDate it is the second, moved by minus
    // the days.
    if (in.compute != DatesCompute::DaysBetween) {
        const bool forward = in.compute == DatesCompute::SecondDate;
        const std::optional<std::int32_t> known = forward ? first : second;
        if (!known) {
            r.refusal = forward ? DatesRefusal::FirstNotADate : DatesRefusal::SecondNotADate;
            return r;
        }
        // Any whole count of days that fits a double exactly; the range of
        // dates bounds the result, not the count.
        if (!in.days || !std::isfinite(*in.days) || *in.days != std::floor(*in.days) || std::fabs(*in.days) > 1e15) {
            r.refusal = DatesRefusal::DaysNotWhole;
            return r;
        }
        const auto days = static_cast<std::int64_t>(*in.days);
        const auto moved = addDays(*known, forward ? days : -days);
        if (!moved) {
            r.refusal = DatesRefusal::OutOfRange;
            return r;
        }
        (forward ? second : first) = *moved;
    }
    // Reached directly for DaysBetween, where either date may be missing.
    if (!first) {
        r.refusal = DatesRefusal::FirstNotADate;
        return r;
    }
    if (!second) {
        r.refusal = DatesRefusal::SecondNotADate;
        return r;
    }
    r.first = *first;
    r.second = *second;
    r.actualDays = daysBetween(r.first, r.second, DayCount::Actual);
    r.actual360 = yearFractionActual360(r.first, r.second);
    r.actual365 = yearFractionActual365(r.first, r.second);
    r.actualActual = yearFractionActualActual(r.first, r.second);
    r.calculator = count360(r.first, r.second, DayCount::Calculator360);
    r.us = count360(r.first, r.second, DayCount::Us360);
    r.european = count360(r.first, r.second, DayCount::European360);
    r.typedDays = useKeys(static_cast<double>(r.actualDays));
    return r;
}

}  // namespace cambist
