// Business percentages: a change and its compound growth over periods,
// margin and markup, and breakeven. Each solves for one value from the
// others; none when the others do not determine it.
#pragma once

#include <optional>

namespace cambist {

// new = old (1 + change / 100)^periods.
enum class ChangeUnknown { Old, New, Change, Periods };
struct PercentChange {
    double oldValue = 0;
    double newValue = 0;
    double changePercent = 0;
    double periods = 1;
};
std::optional<double> solveChange(const PercentChange& values, ChangeUnknown unknown);

// Margin is the profit's share of the price, markup its share of the cost.
double marginPercent(double cost, double price);
double markupPercent(double cost, double price);
std::optional<double> priceFromMargin(double cost, double marginPercent);
std::optional<double> priceFromMarkup(double cost, double markupPercent);

// profit = quantity (price - variable cost) - fixed cost.
enum class BreakevenUnknown { FixedCost, VariableCost, Price, Quantity, Profit };
struct Breakeven {
    double fixedCost = 0;
    double variableCost = 0;
    double price = 0;
    double quantity = 0;
    double profit = 0;
};
std::optional<double> solveBreakeven(const Breakeven& values, BreakevenUnknown unknown);

}  // namespace cambist
