#include "Depreciation.h"

#include <algorithm>
#include <cmath>

namespace cambist {

namespace {

// The sum of the sum-of-the-years'-digits weights L - j + 1 over the life
// years j of a whole or fractional life L.
double sydWeights(double life) {
    const int lifeYears = static_cast<int>(std::ceil(life));
    double sum = 0;
    for (int k = 1; k <= lifeYears; ++k) sum += std::max(0.0, life - k + 1);
    return sum;
}

bool declining(DepreciationMethod method) {
    return method == DepreciationMethod::DecliningBalance || method == DepreciationMethod::DecliningToStraight;
}

}  // namespace

DepreciationRefusal depreciationRefusal(const DepreciationInput& in) {
    using R = DepreciationRefusal;
    if (!std::isfinite(in.cost) || !std::isfinite(in.salvage) || !std::isfinite(in.life) ||
        !std::isfinite(in.startMonth) || !std::isfinite(in.factor)) {
        return R::NotFinite;
    }
    if (!(in.life > 0) || in.life > kMaxDepreciationLife) return R::Life;
    if (!(in.startMonth >= 1 && in.startMonth < 13)) return R::StartMonth;
    if (in.cost < 0) return R::NegativeCost;
    if (in.salvage < 0) return R::NegativeSalvage;
    if (in.salvage > in.cost) return R::SalvageAboveCost;
    if (declining(in.method) && !(in.factor > 0)) return R::Factor;
    return R::None;
}

std::vector<DepreciationYear> depreciationSchedule(const DepreciationInput& in) {
    std::vector<DepreciationYear> years;
    if (depreciationRefusal(in) != DepreciationRefusal::None) return years;
    const double depreciable = in.cost - in.salvage;
    const double weights = in.method == DepreciationMethod::SumOfYearsDigits ? sydWeights(in.life) : 0;
    const double first = (13 - in.startMonth) / 12;  // share of the first calendar year
    // Calendar years the life spans: the first partial one and what follows.
    const int count = static_cast<int>(std::ceil(in.life - first - 1e-12)) + 1;
    double book = in.cost;
    const double rate = in.factor / 100 / in.life;
    bool straight = false;
    years.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        double dep = 0;
        // The part of the life this calendar year covers: [from, to) in years.
        const double from = k == 1 ? 0 : first + (k - 2);
        const double to = std::min(in.life, first + (k - 1));
        const double share = std::max(0.0, to - from);
        switch (in.method) {
            case DepreciationMethod::StraightLine: dep = depreciable * share / in.life; break;
            case DepreciationMethod::SumOfYearsDigits: {
                // Each life-year's share, (L - j + 1) / weights, in the part
                // of it this calendar year holds: two life-years at most.
                const int lastLifeYear = static_cast<int>(std::ceil(in.life));
                for (int j = std::max(1, static_cast<int>(std::floor(from)) + 1);
                     j <= std::min(lastLifeYear, static_cast<int>(std::ceil(to))); ++j) {
                    const double overlap = std::max(0.0, std::min(to, double(j)) - std::max(from, double(j - 1)));
                    const double length = std::min(double(j), in.life) - (j - 1);
                    const double weight = std::max(0.0, in.life - j + 1) / weights;
                    if (overlap > 0 && length > 0) dep += depreciable * weight * overlap / length;
                }
                break;
            }
            case DepreciationMethod::DecliningBalance:
            case DepreciationMethod::DecliningToStraight: {
                const double declining = book * rate * (k == 1 ? first : std::min(1.0, share));
                const double remainingLife = in.life - from;
                const double line = remainingLife > 0 ? (book - in.salvage) * std::min(1.0, share) / remainingLife : 0;
                if (in.method == DepreciationMethod::DecliningToStraight && (straight || line > declining)) {
                    straight = true;
                    dep = line;
                } else {
                    dep = declining;
                }
                break;
            }
        }
        // Never below salvage; the last year takes what is left down to it.
        dep = std::min(dep, book - in.salvage);
        if (k == count) dep = book - in.salvage;
        book -= dep;
        years.push_back({k, dep, book, book - in.salvage});
    }
    return years;
}

}  // namespace cambist
