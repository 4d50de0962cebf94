/*
 * Solves three relations: compound change, margin and markup, and breakeven. Each is solved by
 * rearranging its formula for the chosen unknown. Inputs that would divide by zero, or take the
 * log of a ratio that is not positive, are refused up front. Every result passes through finite,
 * so an infinity or NaN becomes none. solveMargin first fills in a missing cost or price, then
 * derives both percentages from the cost and price it ends with.
 */
#include "BusinessPercent.h"

#include <cmath>

namespace cambist {

namespace {

std::optional<double> finite(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace

std::optional<double> solveChange(const PercentChange& v, ChangeUnknown unknown) {
    const double growth = 1 + v.changePercent / 100;
    switch (unknown) {
        // old = new / growth^periods.
        case ChangeUnknown::Old: return finite(v.newValue / std::pow(growth, v.periods));
        case ChangeUnknown::New: return finite(v.oldValue * std::pow(growth, v.periods));
        case ChangeUnknown::Change:
            // A negative ratio has no real log. A ratio of 0 gives a log of -infinity, and expm1
            // then gives -1, so the change is -100 %.
            if (v.periods == 0 || v.oldValue == 0 || v.newValue / v.oldValue < 0) return std::nullopt;
            // expm1 keeps the digits of a small change. For example, 100 to 121 over 2 periods
            // gives log(1.21) / 2 = log(1.1), which becomes 10 %.
            return finite(100 * std::expm1(std::log(v.newValue / v.oldValue) / v.periods));
        case ChangeUnknown::Periods:
            // The divisor log(growth) needs growth above 0 and not 1. For example, old 100, new
            // 121 and a change of 10 give log 1.21 / log 1.1 = 2 periods.
            if (!(growth > 0) || growth == 1 || v.oldValue == 0 || !(v.newValue / v.oldValue > 0)) return std::nullopt;
            return finite(std::log(v.newValue / v.oldValue) / std::log1p(v.changePercent / 100));
    }
    return std::nullopt;
}

double marginPercent(double cost, double price) { return (price - cost) / price * 100; }
double markupPercent(double cost, double price) { return (price - cost) / cost * 100; }

std::optional<double> priceFromMargin(double cost, double margin) {
    // A margin of 100 divides by zero. Above it, the price takes the sign opposite the cost.
    if (margin >= 100) return std::nullopt;
    return finite(cost / (1 - margin / 100));
}

std::optional<double> priceFromMarkup(double cost, double markup) { return finite(cost * (1 + markup / 100)); }

std::optional<MarginValues> solveMargin(const MarginValues& v, MarginUnknown unknown, MarginGiven given) {
    MarginValues out = v;
    switch (unknown) {
        case MarginUnknown::Cost: {
            // From margin, cost = price (1 - margin / 100). From markup, cost = price / (1 +
            // markup / 100), where a markup of -100 divides by zero.
            const auto cost = given == MarginGiven::Margin
                                  ? finite(v.price * (1 - v.marginPercent / 100))
                                  : (v.markupPercent != -100 ? finite(v.price / (1 + v.markupPercent / 100)) : std::nullopt);
            if (!cost) return std::nullopt;
            out.cost = *cost;
            break;
        }
        case MarginUnknown::Price: {
            const auto price = given == MarginGiven::Margin ? priceFromMargin(v.cost, v.marginPercent)
                                                            : priceFromMarkup(v.cost, v.markupPercent);
            if (!price) return std::nullopt;
            out.price = *price;
            break;
        }
        // For an unknown percentage, cost and price stand as given; the percentages are derived
        // below, once their divisor is checked.
        case MarginUnknown::Margin:
            if (v.price == 0) return std::nullopt;
            break;
        case MarginUnknown::Markup:
            if (v.cost == 0) return std::nullopt;
            break;
    }
    const double nan = std::nan("");
    // For example, cost 60 and price 80 give a margin of 25 and a markup of 33.33.
    out.marginPercent = out.price != 0 ? finite(marginPercent(out.cost, out.price)).value_or(nan) : nan;
    out.markupPercent = out.cost != 0 ? finite(markupPercent(out.cost, out.price)).value_or(nan) : nan;
    // The percentage given stays as typed: recomputed, it could differ in
    // its last bit.
    if (unknown == MarginUnknown::Cost || unknown == MarginUnknown::Price) {
        if (given == MarginGiven::Margin) out.marginPercent = v.marginPercent;
        else out.markupPercent = v.markupPercent;
    }
    return out;
}

std::optional<double> solveBreakeven(const Breakeven& v, BreakevenUnknown unknown) {
    const double unitMargin = v.price - v.variableCost;
    switch (unknown) {
        case BreakevenUnknown::Profit: return finite(v.quantity * unitMargin - v.fixedCost);
        case BreakevenUnknown::FixedCost: return finite(v.quantity * unitMargin - v.profit);
        case BreakevenUnknown::Quantity:
            // With no margin per unit, no quantity reaches the target unless it is already met.
            if (unitMargin == 0) return std::nullopt;
            // For example, fixed 1000, profit 0, price 15 and variable cost 10 give 200 units.
            return finite((v.fixedCost + v.profit) / unitMargin);
        case BreakevenUnknown::Price:
            if (v.quantity == 0) return std::nullopt;
            return finite(v.variableCost + (v.fixedCost + v.profit) / v.quantity);
        case BreakevenUnknown::VariableCost:
            if (v.quantity == 0) return std::nullopt;
            return finite(v.price - (v.fixedCost + v.profit) / v.quantity);
    }
    return std::nullopt;
}

}  // namespace cambist
