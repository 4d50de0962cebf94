// Factorials, combinations and permutations, exact: each result is the
// double nearest the exact integer (computed with integers as wide as it
// needs), so 20! and 52 nCr 5 are exact and 170! is the nearest double.
#pragma once

#include <optional>

namespace cambist {

// The largest n whose n! a double holds.
inline constexpr double kLargestFactorial = 170;

// n! for a whole n from 0 to 170; none otherwise.
std::optional<double> factorial(double n);

// Why a combination or permutation has no value.
enum class CountRefusal { None, NotWhole, RBeyondN, TooLarge };

struct CountResult {
    CountRefusal refusal = CountRefusal::None;
    double value = 0;
};

// n nCr r and n nPr r for whole n >= r >= 0 (n up to 2^53); TooLarge when
// the count is past what a double holds.
CountResult combinations(double n, double r);
CountResult permutations(double n, double r);

}  // namespace cambist
