#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace cambist {

namespace {

// Fixed notation of the largest double takes 309 integer digits; with sign,
// point and six decimals the text stays well inside this buffer.
constexpr std::size_t kFixedBufferSize = 400;

std::string fixedText(double x, int precision) {
    std::array<char, kFixedBufferSize> buffer{};
    // std::to_chars is specified to format as printf does in the C locale,
    // independent of the process locale.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                            std::chars_format::fixed, precision);
    if (error != std::errc{}) {
        return std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    }
    return std::string(buffer.data(), end);
}

// The decimal parse of a text: the number at its start, or 0 when the text
// does not start with one. Only unsigned numerals reach it from a finite
// value ("12", "1.", "0.123457").
double parseLeadingNumber(const std::string& text) {
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    (void)end;
    // A prefix of a finite double's text is never out of range, so the only
    // failure is a text such as "in" or "na" that holds no number at all.
    return error == std::errc{} ? value : 0.0;
}

}  // namespace

std::string fixedSixText(double x) { return fixedText(x, 6); }

std::string fixedZeroText(double x) { return fixedText(x, 0); }

int decimalPoints(const std::string& s) {
    int count = 0;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        if (*it == '.') {
            return count;
        }
        ++count;
    }
    return 0;
}

std::string formatFloat(double x) {
    std::string s = fixedSixText(x);
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    if (s == "-0") {
        return "0";
    }
    return s;
}

std::string formatFloatWithMinDp(double x, int n) {
    std::string s = formatFloat(x);
    if (n > 0 && decimalPoints(s) == 0) {
        s.push_back('.');
    }
    while (decimalPoints(s) < n) {
        s.push_back('0');
    }
    return s;
}

double delDigitFromFloat(double x, int n) {
    const bool negative = x < 0;
    const double magnitude = negative ? -x : x;
    std::string shown = formatFloatWithMinDp(magnitude, n);
    shown.pop_back();  // formatFloat never returns an empty text
    if (shown.empty()) {
        return +0.0;
    }
    const double value = parseLeadingNumber(shown);
    return negative ? -value : value;
}

std::optional<std::string> typeableText(double x, int maxDigits) {
    if (!std::isfinite(x) || maxDigits < 1) return std::nullopt;
    const double magnitude = std::fabs(x);
    // Whole digits the value needs, at least one (the entry counts the 0 of
    // "0.5" too).
    const int whole = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    if (whole > maxDigits) return std::nullopt;
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                            std::chars_format::fixed, maxDigits - whole);
    if (error != std::errc()) return std::nullopt;
    std::string text(buffer.data(), end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    // Rounding may carry into one more whole digit (999999999999.6).
    const std::size_t point = std::min(text.find('.'), text.size());
    if (point - (text.front() == '-' ? 1 : 0) > static_cast<std::size_t>(maxDigits)) return std::nullopt;
    return text;
}

std::optional<std::string> plainLocaleNumber(std::string_view text, char decimal, TypedNumberFault* fault) {
    const auto refuse = [fault](TypedNumberFault why) -> std::optional<std::string> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    std::string plain;
    constexpr std::string_view kMinusSign = "\u2212";
    if (text.starts_with(kMinusSign)) {
        plain = "-";
        text.remove_prefix(kMinusSign.size());
    } else if (text.starts_with('-') || text.starts_with('+')) {
        if (text.front() == '-') plain = "-";
        text.remove_prefix(1);
    }
    const char group = decimal == ',' ? '.' : ',';
    // The digit runs between the signs, and the signs.
    std::vector<std::string_view> runs;
    std::string signs;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && text[k] >= '0' && text[k] <= '9') continue;
        if (k < text.size() && text[k] != decimal && text[k] != group) return refuse(TypedNumberFault::NotANumber);
        runs.push_back(text.substr(start, k - start));
        if (k < text.size()) signs += text[k];
        start = k + 1;
    }
    const std::size_t decimals = static_cast<std::size_t>(std::count(signs.begin(), signs.end(), decimal));
    const std::size_t groups = signs.size() - decimals;
    const auto mixed = [&] { return refuse(groups > 0 && decimals > 0 ? TypedNumberFault::PointAndComma : TypedNumberFault::NotANumber); };
    if (decimals > 1) return mixed();
    // Grouping: the group signs all come first, the first run is 1 to 3
    // digits not starting with 0, and every run after a group sign has 3.
    const bool grouped = [&] {
        if (groups == 0) return false;
        if (runs[0].empty() || runs[0].size() > 3 || runs[0][0] == '0') return false;
        for (std::size_t k = 0; k < signs.size(); ++k) {
            if (signs[k] == group) {
                if (k > 0 && signs[k - 1] == decimal) return false;  // grouping after the decimal
                if (runs[k + 1].size() != 3) return false;
            }
        }
        return true;
    }();
    std::string digits;
    if (groups == 0) {
        for (std::size_t k = 0; k < runs.size(); ++k) {
            if (k > 0) digits += '.';
            digits += runs[k];
        }
    } else if (grouped) {
        for (std::size_t k = 0; k < runs.size(); ++k) {
            if (k > 0 && signs[k - 1] == decimal) digits += '.';
            digits += runs[k];
        }
    } else if (groups == 1 && decimals == 0) {
        digits = std::string(runs[0]) + "." + std::string(runs[1]);  // the other sign, alone, as the decimal
    } else {
        return mixed();
    }
    if (!std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return refuse(TypedNumberFault::NotANumber);
    }
    plain += digits;
    if (fault) *fault = TypedNumberFault::None;
    return plain;
}

std::optional<double> readLocaleNumber(std::string_view text, char decimal, TypedNumberFault* fault) {
    // A power of ten after the digits, as spreadsheets write very large and
    // very small values ("1e-300", "6,02E+23" under German).
    std::string_view exponent;
    if (const auto e = text.find_last_of("eE"); e != std::string_view::npos && e > 0) {
        std::string_view power = text.substr(e + 1);
        while (!power.empty() && (power.back() == ' ' || power.back() == '\r')) power.remove_suffix(1);
        std::string_view digits = power;
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
        if (!digits.empty() && digits.size() <= 4 && digits.find_first_not_of("0123456789") == std::string_view::npos) {
            exponent = power;
            text = text.substr(0, e);
        }
    }
    auto plain = plainLocaleNumber(text, decimal, fault);
    if (!plain) return std::nullopt;
    if (!exponent.empty()) plain->append("e").append(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    if (error != std::errc() || end != plain->data() + plain->size() || !std::isfinite(value)) {
        if (fault) *fault = TypedNumberFault::NotANumber;
        return std::nullopt;
    }
    return value;
}

double roundedHalfAwayFromZero(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    // The shortest fixed-notation text that reads back as x: the digits the
    // user typed or was shown, not the binary value's long expansion.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x), std::chars_format::fixed);
    std::string digits(buffer.data(), written.ptr);
    const auto point = digits.find('.');
    const std::size_t whole = point == std::string::npos ? digits.size() : point;
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    if (fraction.size() <= static_cast<std::size_t>(decimals)) return x;
    const bool up = fraction[static_cast<std::size_t>(decimals)] >= '5';
    // Whole and kept decimals as one string of digits, incremented in place.
    std::string kept = digits.substr(0, whole) + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (up) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
            if (i == 0) kept.insert(kept.begin(), '1');
        }
    }
    const std::size_t wholeDigits = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, wholeDigits);
    if (decimals > 0) text += "." + kept.substr(wholeDigits);
    // from_chars reads the point in every locale (strtod would stop at it under German).
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // -0.001 to two places is 0, not -0.
    if (magnitude == 0) return 0.0;
    return std::signbit(x) ? -magnitude : magnitude;
}

}  // namespace cambist
