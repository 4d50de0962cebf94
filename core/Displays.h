// The nine displays the controller refreshes, named once for every window,
// tool and test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cambist {

// In the order sync sets them and the key driver prints them.
enum class Display : std::uint8_t { Main, Memory, Answer, PV, N, PMT, FV, IY, Year };
inline constexpr std::size_t kDisplayCount = 9;

// The displays' names in the key driver's report.
inline constexpr std::array<std::string_view, kDisplayCount> kDisplayNames = {
    "main", "memory", "answer", "pv", "n", "pmt", "fv", "iy", "year"};

// The object names of the window's display fields, which are also the
// controller's outlet names.
inline constexpr std::array<std::string_view, kDisplayCount> kDisplayObjectNames = {
    "number_display", "memory_display",  "answer_display", "fin_pv_display", "fin_n_display",
    "fin_pmt_display", "fin_fv_display", "fin_iy_display", "fin_year_display"};

constexpr std::size_t displayIndex(Display display) { return static_cast<std::size_t>(display); }

inline constexpr std::array<Display, kDisplayCount> kAllDisplays = {
    Display::Main, Display::Memory, Display::Answer, Display::PV, Display::N,
    Display::PMT,  Display::FV,     Display::IY,     Display::Year};

}  // namespace cambist
