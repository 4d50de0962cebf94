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

// The four values of a price: one unknown solved from the others, and both
// percentages made to agree with the cost and price that result. The cost
// or the price comes from the other with the percentage the user gave
// (given); the percentages come from cost and price. A percentage that
// cost and price do not determine (markup on a cost of 0, margin on a price
// of 0) is NaN; none when the unknown itself is not determined.
enum class MarginUnknown { Cost, Price, Margin, Markup };
enum class MarginGiven { Margin, Markup };
struct MarginValues {
    double cost = 0;
    double price = 0;
    double marginPercent = 0;
    double markupPercent = 0;
};
std::optional<MarginValues> solveMargin(const MarginValues& values, MarginUnknown unknown, MarginGiven given);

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
