// Calendar dates as days, for dated cash flows: ISO 8601 text
// (YYYY-MM-DD) in every locale, proleptic Gregorian, years 1000 to 9999.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cambist {

// Days since 1970-01-01 of an ISO date, or none for a text that is no
// valid date in range ("2023-02-29", "2024-1-5", "05.01.2024").
std::optional<std::int32_t> daysFromIso(std::string_view text);
std::string isoFromDays(std::int32_t days);
// 0 Monday ... 6 Sunday.
int weekday(std::int32_t days);

}  // namespace cambist
