// The business percentages sheet's model: three forms (a change and its
// growth over periods, margin and markup, breakeven), each solving one of
// its values from the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cambist {

enum class PercentForm : std::uint8_t { Change, Margin, Breakeven };

// The fields of each form, in order: Change old, new, change %, periods;
// Margin cost, price, margin %, markup %; Breakeven fixed cost, variable
// cost per unit, price per unit, quantity, profit.
std::size_t percentFieldCount(PercentForm form);
// The margin form's two percentages, by field.
inline constexpr int kMarginField = 2;
inline constexpr int kMarkupField = 3;

struct PercentInput {
    std::vector<std::optional<double>> values;  // one per field; the unknown's is not read
    int unknown = 0;
    // Margin: which percentage the user typed last; a cost or a price is
    // solved from it.
    int givenPercent = kMarginField;
};

struct PercentResult {
    enum class Refusal : std::uint8_t { None, Missing, NoSolution };
    Refusal refusal = Refusal::None;
    // What each field shows after the solve: the unknown, and in the margin
    // form the percentage that follows; none for a field to clear (the
    // unknown when nothing solves, a percentage nothing determines).
    std::vector<std::optional<double>> shown;
    std::vector<bool> changed;  // which fields the solve wrote
    std::string typed;          // the unknown as Use types it
};

PercentResult solvePercentForm(PercentForm form, const PercentInput& input);

}  // namespace cambist
