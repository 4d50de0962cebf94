// The memories sheet's model: the ten memories M0-M9 as the sheet lists
// them, each with what Use types and the keys that clear it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace cambist {

struct MemoryLine {
    std::string name;    // "M3"
    double value = 0;
    std::string typed;   // what Use types; empty when no key could type it
    std::string clear;   // the keys that clear it: "memoryClearOne:3"
};

std::vector<MemoryLine> memoryLines(const std::array<double, 10>& memories);

// The keys that clear all ten.
inline constexpr const char* kClearAllMemoriesKeys = "memoryClearAll";

}  // namespace cambist
