// A cash-flow list written as (year, amount) pairs, for the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "CashFlowEntry.h"

namespace cambist {

inline std::vector<CashFlowEntry> flows(std::initializer_list<std::pair<std::int32_t, double>> rows) {
    std::vector<CashFlowEntry> list;
    for (const auto& [year, amount] : rows) list.push_back(CashFlowEntry::withYear(year, amount));
    return list;
}

}  // namespace cambist
