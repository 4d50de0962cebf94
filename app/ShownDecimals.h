// How many decimals the sheets, the tape and copies show: floating (the
// six-decimal format the displays use, trailing zeros dropped) unless the
// user chose 0 to 9 in View ▸ Decimals. The nine displays keep their own
// format whatever is chosen; RND rounds to the chosen places, or 2.
#pragma once

#include <QString>

#include <optional>

namespace cambist {

inline constexpr int kMostShownDecimals = 9;

std::optional<int> shownDecimals();
void setShownDecimals(std::optional<int> decimals);

// x with the chosen decimals, halves away from zero, with the locale's
// decimal sign and no grouping; none when the format is floating.
std::optional<QString> withChosenDecimals(double x);
// text with every number that has a point (a tape line: "2 + 3.14159 = 5.14159")
// shown with the chosen decimals; text as it is when floating.
QString numbersWithChosenDecimals(const QString& text);

}  // namespace cambist
