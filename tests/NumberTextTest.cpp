/*
 * Pins the number-text helpers: shortest text at six decimals, padding to a minimum of decimals,
 * dropping the last shown character of a value, counting decimals, text that fits a twelve-digit
 * entry, and reading locale-formatted input. The three table checks are plain functions, not
 * tests. They run once under the current locale and again under a comma-decimal locale, where
 * every output must stay the same.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "NumberText.h"

namespace cambist {
namespace {

// Infinity and NaN check that texts without digits still come out in a fixed form.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
    double x;
    const char* expected;
};

struct MinDpCase {
    double x;
    int n;
    const char* expected;
};

struct DelCase {
    double x;
    int n;
    double expected;
};

// Values are rounded to six decimals and trailing zeros are dropped: 0.1234567 gives "0.123457"
// and 0.9999999 gives "1". Anything that rounds to zero prints an unsigned "0", -1e-7 included.
void checkFormatFloat() {
    const FormatCase cases[] = {
        {0, "0"},          {100, "100"},       {1.5, "1.5"},
        {-2.5, "-2.5"},    {-0.0, "0"},        {-1e-7, "0"},
        {-0.5, "-0.5"},    {0.1234567, "0.123457"}, {0.9999999, "1"},
        {123456789012.0, "123456789012"},      {1e20, "100000000000000000000"},
        {1000000, "1000000"}, {0.0000004, "0"}, {0.0000006, "0.000001"},
        {kInf, "inf"},     {-kInf, "-inf"},    {kNaN, "nan"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(formatFloat(c.x), c.expected);
    }
}

// Padding only adds zeros. At n=1, 2.25 keeps "2.25". At n=7, 0.1234567 is first rounded to
// "0.123457", then gains one zero. A negative n adds nothing, and even "inf" gets ".00".
void checkFormatFloatWithMinDp() {
    const MinDpCase cases[] = {
        {1, 2, "1.00"},        {5, 1, "5.0"},           {1.1, 2, "1.10"},
        {1.5, 3, "1.500"},     {2.25, 1, "2.25"},       {2.5, 0, "2.5"},
        {-0.0, 2, "0.00"},     {0.1234567, 7, "0.1234570"}, {0.12345678, 8, "0.12345700"},
        {0.9999999, 7, "1.0000000"}, {kInf, 2, "inf.00"}, {3, -1, "3"},
    };
    for (const MinDpCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " n=" << c.n);
        EXPECT_EQ(formatFloatWithMinDp(c.x, c.n), c.expected);
    }
}

// n is the number of decimals shown. Deleting the last shown character: -1.25 at n=2 is "-1.25",
// which becomes "-1.2". -0.5 at n=1 becomes "-0.", which reads -0.0. -7 leaves "-", which reads
// +0.
void checkDelDigitFromFloat() {
    const DelCase cases[] = {
        {123, 0, 12},      {100, 0, 10},     {-1.25, 2, -1.2},  {7, 0, 0},
        {-7, 0, 0},        {1, 1, 1},        {-0.5, 1, -0.0},   {2.5, 0, 2},
        {2.25, 1, 2.2},    {0.1234567, 7, 0.123457},            {0.9999999, 7, 1},
        {1e20, 0, 1e19},   {-0.0, 0, 0},     {-0.0, 2, 0},
    };
    for (const DelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " n=" << c.n);
        const double result = delDigitFromFloat(c.x, c.n);
        EXPECT_EQ(result, c.expected);
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of zero is compared on its own.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected)) << "sign of zero";
    }
}

// Only characters after the last point count, so "1.2.34" gives 2. No point, or a point at the
// end, gives 0.
TEST(DecimalPoints, CountsCharactersAfterTheLastPoint) {
    EXPECT_EQ(decimalPoints("12.345"), 3);
    EXPECT_EQ(decimalPoints("12"), 0);
    EXPECT_EQ(decimalPoints("12."), 0);
    EXPECT_EQ(decimalPoints(".5"), 1);
    EXPECT_EQ(decimalPoints("1.2.34"), 2);
    EXPECT_EQ(decimalPoints(""), 0);
}

TEST(FormatFloat, ShortestTextAtSixDecimals) { checkFormatFloat(); }

TEST(FormatFloatWithMinDp, PadsToTheMinimumDecimals) { checkFormatFloatWithMinDp(); }

// n=0 must equal formatFloat. For n from 1 to 12 there is always a point and at least n decimals,
// even for NaN and infinity.
TEST(FormatFloatWithMinDp, EqualsFormatFloatAtZeroAndHasAtLeastNDecimalsAbove) {
    const double values[] = {0, -0.0, 1, -2.5, 0.1234567, 1e20, 123456789012.0, kNaN, -kInf};
    for (const double x : values) {
        SCOPED_TRACE(x);
        EXPECT_EQ(formatFloatWithMinDp(x, 0), formatFloat(x));
        for (int n = 1; n <= 12; ++n) {
            const std::string s = formatFloatWithMinDp(x, n);
            ASSERT_NE(s.find('.'), std::string::npos);
            EXPECT_GE(decimalPoints(s), n);
        }
    }
}

TEST(DelDigitFromFloat, RemovesTheLastShownCharacter) { checkDelDigitFromFloat(); }

// A text that does not start with a number reads as zero, keeping the minus sign of -inf. At n=2,
// "inf.00" drops one zero, and "inf.0" still reads as infinity.
TEST(DelDigitFromFloat, TextsWithoutANumberReadAsZero) {
    EXPECT_EQ(delDigitFromFloat(kInf, 0), 0.0);     // "in"
    EXPECT_EQ(delDigitFromFloat(kNaN, 0), 0.0);     // "na"
    EXPECT_EQ(delDigitFromFloat(-kInf, 0), -0.0);   // "in", sign kept
    EXPECT_EQ(delDigitFromFloat(kInf, 2), kInf);    // "inf.0" starts with a number
}

// 1e308 prints as all 309 digits, with no exponent, and deleting a digit leaves its first 308
// characters. fixedZeroText rounds to whole numbers and keeps the sign of -0.
TEST(NumberText, LargestDoublesFormatWhole) {
    const double big = 1e308;
    const std::string text = formatFloat(big);
    EXPECT_EQ(text.size(), 309U);
    EXPECT_EQ(text.substr(0, 3), "100");
    EXPECT_EQ(formatFloat(-std::numeric_limits<double>::max()).size(), 310U);
    EXPECT_EQ(delDigitFromFloat(big, 0), std::stod(text.substr(0, 308)));
    EXPECT_EQ(fixedZeroText(2.75), "3");
    EXPECT_EQ(fixedZeroText(-0.0), "-0");
}

TEST(TypeableText, RoundsToTwelveDigitsAsTheEntryCountsThem) {
    const struct { double x; const char* text; } cases[] = {
        {-1199.1010503, "-1199.1010503"},
        {1199.101050344212, "1199.10105034"},
        {0.000123456789012345, "0.00012345679"},
        {100, "100"},
        {-0.0, "0"},
        {123456789012.4, "123456789012"},
        {1e-15, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typeableText(c.x, 12).value_or("none"), c.text);
    }
    EXPECT_FALSE(typeableText(1e13, 12).has_value());
    EXPECT_FALSE(typeableText(999999999999.6, 12).has_value()) << "rounds to 13 digits";
    EXPECT_FALSE(typeableText(std::numeric_limits<double>::infinity(), 12).has_value());
}

// A Qt application adopts the user's locale at start-up. Under a comma-decimal
// locale printf writes "1,500000" and strtod stops at the point; the number
// texts must not change.
TEST(NumberText, SameTextsUnderACommaDecimalLocale) {
    // The name is copied, because a later setlocale call may overwrite the returned text. It is
    // restored at the end.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: run tools/setup.sh";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%f", 1.5);
    // This proves the switch really changed printf, so the checks below do test comma-decimal
    // behaviour.
    EXPECT_STREQ(printed, "1,500000") << "the locale should really use a decimal comma";

    checkFormatFloat();
    checkFormatFloatWithMinDp();
    checkDelDigitFromFloat();

    // Restores the previous locale, so later tests run as before.
    std::setlocale(LC_ALL, previous.c_str());
}

// The sign that is not the decimal groups digits, and only in threes. Alone, it is read as the
// decimal. "1,2345" with '.' is 1.2345, since four digits follow the comma. "12,34,567" fits
// neither rule and is refused. The U+2212 minus and exponents are accepted, but "1e400" overflows
// and is refused.
TEST(LocaleNumber, ReadAsASpreadsheetInTheLocaleReadsIt) {
    struct Case {
        const char* text;
        char decimal;
        std::optional<double> value;
    };
    const Case cases[] = {
        // The locale's own grouping and decimal.
        {"1,000", '.', 1000},
        {"1,234,567.5", '.', 1234567.5},
        {"1.000", ',', 1000},
        {"1.234.567,5", ',', 1234567.5},
        {"-1,000", '.', -1000},
        {"\u22121.234,5", ',', -1234.5},
        // The other sign alone where it groups nothing: a decimal, as today.
        {"2,5", '.', 2.5},
        {"2.5", ',', 2.5},
        {"0,123", '.', 0.123},
        {"1,2345", '.', 1.2345},
        {"12.5", '.', 12.5},
        {"12,5", ',', 12.5},
        {" 42 ", '.', 42},
        {".5", '.', 0.5},
        // Fits neither: refused, never a silent part of it.
        {"1,23.4", '.', std::nullopt},
        {"1.000.5", '.', std::nullopt},
        {"1,000,5", '.', std::nullopt},
        {"1.5,000", '.', std::nullopt},
        {"12,34,567", '.', std::nullopt},
        {"1,000.5.6", '.', std::nullopt},
        {"abc", '.', std::nullopt},
        {",", '.', std::nullopt},
        {"", '.', std::nullopt},
        // A power of ten, as spreadsheets write it.
        {"1e5", '.', 100000.0},
        {"6,02E+23", ',', 6.02e23},
        {"-1.5e-300", '.', -1.5e-300},
        {"1e", '.', std::nullopt},
        {"e5", '.', std::nullopt},
        {"1e400", '.', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.decimal);
        const auto value = readLocaleNumber(c.text, c.decimal);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(*value, *c.value);
        }
    }
    // The optional fault argument reports why a text was refused. plainLocaleNumber gives the text
    // with '.' as the decimal and no grouping.
    TypedNumberFault fault = TypedNumberFault::None;
    EXPECT_FALSE(readLocaleNumber("1,23.4", '.', &fault).has_value());
    EXPECT_EQ(fault, TypedNumberFault::PointAndComma);
    EXPECT_EQ(*plainLocaleNumber("-1.234.567,25", ','), "-1234567.25");
}

}  // namespace
}  // namespace cambist
