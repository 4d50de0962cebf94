#include "Combinatorics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <string>
#include <vector>

namespace cambist {

namespace {

// 2^53: past it a double no longer holds every whole number.
constexpr double kLargestWholeOperand = 9007199254740992.0;

// A natural number in base 10^9, lowest limb first: wide enough for any
// count a double can hold, and written out in decimal for strtod, which
// rounds to the nearest double.
class Natural {
public:
    explicit Natural(std::uint64_t x) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(x % kBase));
            x /= kBase;
        } while (x != 0);
    }

    void multiply(std::uint64_t factor) {
        if (factor <= kSmallFactor) {
            multiplySmall(factor);
            return;
        }
        // factor = high * 2^32 + low, each part small enough for 64-bit limbs.
        Natural high = *this;
        high.multiplySmall(factor >> 32);
        high.multiplySmall(1ULL << 16);
        high.multiplySmall(1ULL << 16);
        multiplySmall(factor & 0xFFFFFFFFULL);
        add(high);
    }

    // Divides by a divisor (below 2^32) that divides it exactly.
    void divideExactly(std::uint64_t divisor) {
        std::uint64_t remainder = 0;
        for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
            const std::uint64_t current = remainder * kBase + *it;
            *it = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    }

    double nearestDouble() const {
        std::string digits = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            std::string limb = std::to_string(*it);
            digits += std::string(9 - limb.size(), '0') + limb;
        }
        // Correctly rounded, and in every locale.
        double value = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (read.ec == std::errc::result_out_of_range) return HUGE_VAL;
        return value;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    // A limb times this, plus a carry, stays below 2^64.
    static constexpr std::uint64_t kSmallFactor = 0xFFFFFFFFULL;

    void multiplySmall(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void add(const Natural& other) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(limbs_.size(), other.limbs_.size()) || carry != 0; ++i) {
            if (i == limbs_.size()) limbs_.push_back(0);
            const std::uint64_t sum = limbs_[i] + carry + (i < other.limbs_.size() ? other.limbs_[i] : 0);
            limbs_[i] = static_cast<std::uint32_t>(sum % kBase);
            carry = sum / kBase;
        }
    }

    std::vector<std::uint32_t> limbs_;
};

bool isWhole(double x) { return std::isfinite(x) && x >= 0 && x <= kLargestWholeOperand && std::floor(x) == x; }

// log10 of n! / (n - r)! / (divide ? r! : 1), to tell a count past a
// double's range before it is computed.
double log10Count(double n, double r, bool divide) {
    const double logs = std::lgamma(n + 1) - std::lgamma(n - r + 1) - (divide ? std::lgamma(r + 1) : 0.0);
    return logs / std::log(10.0);
}

// 308.25 is just below log10 of the largest double (1.797e308); a count
// within the margin is computed and checked for overflow exactly.
constexpr double kLog10Largest = 308.26;

CountResult count(double n, double r, bool divide) {
    if (!isWhole(n) || !isWhole(r)) return {CountRefusal::NotWhole, 0};
    if (r > n) return {CountRefusal::RBeyondN, 0};
    if (divide && r > n - r) r = n - r;  // the same count, fewer terms
    if (log10Count(n, r, divide) > kLog10Largest + 0.01) return {CountRefusal::TooLarge, 0};
    const auto top = static_cast<std::uint64_t>(n);
    const auto terms = static_cast<std::uint64_t>(r);
    Natural result(1);
    for (std::uint64_t i = 1; i <= terms; ++i) {
        // C(n - r + i, i) = C(n - r + i - 1, i - 1) * (n - r + i) / i: whole at every step.
        result.multiply(top - terms + i);
        if (divide) result.divideExactly(i);
    }
    const double value = result.nearestDouble();
    if (!std::isfinite(value)) return {CountRefusal::TooLarge, 0};
    return {CountRefusal::None, value};
}

}  // namespace

std::optional<double> factorial(double n) {
    if (!isWhole(n) || n > kLargestFactorial) return std::nullopt;
    const CountResult result = count(n, n, false);
    if (result.refusal != CountRefusal::None) return std::nullopt;
    return result.value;
}

CountResult combinations(double n, double r) { return count(n, r, true); }

CountResult permutations(double n, double r) { return count(n, r, false); }

}  // namespace cambist
