/*
 * Solves one field of a business-percentage form from the others and reports what every field
 * shows afterwards. solvePercentForm sizes the result with percentFieldCount, uses reads to pick
 * the fields the unknown depends on, and refuses when any of them is empty. In the margin form it
 * also recomputes the percentage not typed, and on failure it clears each field the solve wrote.
 */
#include "PercentModel.h"

#include "UseKeys.h"

#include <cmath>

#include "BusinessPercent.h"
#include "CalController.h"
#include "NumberText.h"

namespace cambist {

namespace {

// Turns an infinite or NaN percentage into an empty field rather than a number.
std::optional<double> finiteOrNone(double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; }

// Whether solving for unknown reads field k. The margin form reads cost
// and price, and the percentage given when it solves one of them: the
// other percentage follows.
bool reads(PercentForm form, std::size_t k, std::size_t unknown, int given) {
    // With cost unknown (0) and markup given (3), the margin form reads fields 1 and 3 but not 2;
    // with a percentage unknown it reads only cost and price.
    if (k == unknown) return false;
    if (form != PercentForm::Margin || k <= 1) return true;
    return unknown <= 1 && static_cast<int>(k) == given;
}

}  // namespace

std::size_t percentFieldCount(PercentForm form) {
    switch (form) {
        case PercentForm::Change: return 4;
        case PercentForm::Margin: return 4;
        case PercentForm::Breakeven: return 5;
    }
    // Reached only for a value outside the enum; a count of 0 then puts every unknown out of
    // range.
    return 0;
}

PercentResult solvePercentForm(PercentForm form, const PercentInput& in) {
    PercentResult r;
    const std::size_t count = percentFieldCount(form);
    const auto unknown = static_cast<std::size_t>(in.unknown);
    r.shown.assign(count, std::nullopt);
    r.changed.assign(count, false);
    // A values list of the wrong length, or an unknown past the last field, is refused with every
    // field shown empty.
    if (in.values.size() != count || unknown >= count) {
        r.refusal = PercentResult::Refusal::Missing;
        return r;
    }
    r.shown = in.values;
    r.shown[unknown].reset();
    r.changed[unknown] = true;
    std::vector<double> v(count, 0);
    bool missing = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (!reads(form, k, unknown, in.givenPercent)) continue;
        // Fields the unknown does not read stay 0 in v, so they may be empty.
        if (!in.values[k]) missing = true;
        v[k] = in.values[k].value_or(0);
    }
    if (missing) {
        r.refusal = PercentResult::Refusal::Missing;
        return r;
    }
    std::optional<double> solved;
    switch (form) {
        case PercentForm::Change:
            solved = solveChange({v[0], v[1], v[2], v[3]}, static_cast<ChangeUnknown>(unknown));
            break;
        case PercentForm::Margin: {
            // Any given index other than the markup field counts as margin.
            const MarginGiven given = in.givenPercent == kMarkupField ? MarginGiven::Markup : MarginGiven::Margin;
            const auto values = solveMargin({v[0], v[1], v[2], v[3]}, static_cast<MarginUnknown>(unknown), given);
            if (!values) break;
            const double all[] = {values->cost, values->price, values->marginPercent, values->markupPercent};
            solved = all[unknown];
            // Both percentages follow cost and price, shown or cleared.
            for (const int k : {kMarginField, kMarkupField}) {
                const auto field = static_cast<std::size_t>(k);
                if (field == unknown) continue;
                // The percentage typed to solve a cost or price keeps the user's value.
                if (unknown <= 1 && k == in.givenPercent) continue;
                r.shown[field] = finiteOrNone(all[field]);
                r.changed[field] = true;
            }
            break;
        }
        case PercentForm::Breakeven:
            solved = solveBreakeven({v[0], v[1], v[2], v[3], v[4]}, static_cast<BreakevenUnknown>(unknown));
            break;
    }
    if (!solved || !std::isfinite(*solved)) {
        r.refusal = PercentResult::Refusal::NoSolution;
        // A percentage that followed a solve that failed shows nothing.
        for (std::size_t k = 0; k < count; ++k) {
            if (r.changed[k]) r.shown[k].reset();
        }
        if (form == PercentForm::Margin) {
            for (const int k : {kMarginField, kMarkupField}) {
                if (!(unknown <= 1 && k == in.givenPercent)) {
                    r.shown[static_cast<std::size_t>(k)].reset();
                    r.changed[static_cast<std::size_t>(k)] = true;
                }
            }
        }
        return r;
    }
    r.shown[unknown] = solved;
    r.typed = useKeys(*solved);
    return r;
}

}  // namespace cambist
