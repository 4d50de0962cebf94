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
        case ChangeUnknown::Old: return finite(v.newValue / std::pow(growth, v.periods));
        case ChangeUnknown::New: return finite(v.oldValue * std::pow(growth, v.periods));
        case ChangeUnknown::Change:
            if (v.periods == 0 || v.oldValue == 0 || v.newValue / v.oldValue < 0) return std::nullopt;
            return finite(100 * std::expm1(std::log(v.newValue / v.oldValue) / v.periods));
        case ChangeUnknown::Periods:
            if (!(growth > 0) || growth == 1 || v.oldValue == 0 || !(v.newValue / v.oldValue > 0)) return std::nullopt;
            return finite(std::log(v.newValue / v.oldValue) / std::log1p(v.changePercent / 100));
    }
    return std::nullopt;
}

double marginPercent(double cost, double price) { return (price - cost) / price * 100; }
double markupPercent(double cost, double price) { return (price - cost) / cost * 100; }

std::optional<double> priceFromMargin(double cost, double margin) {
    if (margin >= 100) return std::nullopt;
    return finite(cost / (1 - margin / 100));
}

std::optional<double> priceFromMarkup(double cost, double markup) { return finite(cost * (1 + markup / 100)); }

std::optional<double> solveBreakeven(const Breakeven& v, BreakevenUnknown unknown) {
    const double unitMargin = v.price - v.variableCost;
    switch (unknown) {
        case BreakevenUnknown::Profit: return finite(v.quantity * unitMargin - v.fixedCost);
        case BreakevenUnknown::FixedCost: return finite(v.quantity * unitMargin - v.profit);
        case BreakevenUnknown::Quantity:
            if (unitMargin == 0) return std::nullopt;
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
