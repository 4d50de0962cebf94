// Display texts of numbers, and the backspace that works through them.
//
// Every conversion here is locale-independent: the decimal separator is
// always "." and no group separators appear, whatever locale the process runs
// under (a Qt application adopts the user's locale at start-up, so the C
// library's printf and strtod cannot be trusted for this).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cambist {

// The "%f" text of x: six decimals, no exponent, "-" kept on values that round
// to zero; "inf", "-inf", "nan" for values that are not finite.
std::string fixedSixText(double x);

// The "%.0f" text of x: x rounded to whole units, no point.
std::string fixedZeroText(double x);

// Number of characters after the last "." of s; 0 when s has no "." or ends
// with it.
int decimalPoints(const std::string& s);

// x at six decimals, trailing zeros and a trailing point removed, and "0" in
// place of "-0". Non-finite values keep the library's text.
std::string formatFloat(double x);

// formatFloat(x) padded with "." and "0" until it shows at least n decimals.
std::string formatFloatWithMinDp(double x, int n);

// The value of x's shown text (formatFloatWithMinDp(|x|, n)) with its last
// character removed, carrying x's sign. A text that does not start with a
// number reads as 0.
double delDigitFromFloat(double x, int n);

// x as digits a person could type: rounded to at most maxDigits digits as
// the entry counts them (the whole digits, at least the 0 of "0.5", and the
// decimals), in fixed notation, without trailing zeros ("-1199.10105",
// 0.000123456789012 gives "0.00012345679"). None when x is not finite or its
// whole part alone needs more than maxDigits digits.
std::optional<std::string> typeableText(double x, int maxDigits);

// x rounded to decimals places (0 to 9), halves away from zero, as the
// number reads in its shortest decimal form: 1.005 (which a double holds as
// 1.00499999…) rounds to 1.01, -0.125 to -0.13, 2/3 to 0.67. A value not
// finite is returned as it is.
double roundedHalfAwayFromZero(double x, int decimals);

// Why a typed or pasted number was refused.
enum class TypedNumberFault : std::uint8_t { None, NotANumber, PointAndComma };

// A number as a spreadsheet in a locale whose decimal sign is decimal ('.'
// or ',') reads it. The locale's decimal sign is the decimal, once. The
// other sign groups thousands where every group after it has three digits
// and the first one to three, not starting with 0 ("1,000" and
// "1,234,567.5" under English, "1.000" and "1.234.567,5" under German); a
// single one that does not group is the decimal ("2,5" under English and
// "2.5" under German are 2.5). Anything else, and a mix that fits neither
// ("1,23.4"), is refused: never a silent 1 for "1,000". The plain form is
// the sign, the digits and a point, as a key sequence types it.
std::optional<std::string> plainLocaleNumber(std::string_view text, char decimal, TypedNumberFault* fault = nullptr);
std::optional<double> readLocaleNumber(std::string_view text, char decimal, TypedNumberFault* fault = nullptr);

}  // namespace cambist
