#include "Depreciation.h"

#include <algorithm>
#include <cmath>

namespace cambist {

namespace {

// Share of the depreciable amount that life-year j (1-based) carries under
// sum of the years' digits: (L - j + 1) / S, S the sum of the weights, for
// a whole or fractional life L.
double sydShare(double life, int j) {
    const int lifeYears = static_cast<int>(std::ceil(life));
    double sum = 0;
    for (int k = 1; k <= lifeYears; ++k) sum += std::max(0.0, life - k + 1);
    return j >= 1 && j <= lifeYears ? std::max(0.0, life - j + 1) / sum : 0.0;
}

}  // namespace

std::vector<DepreciationYear> depreciationSchedule(const DepreciationInput& in) {
    std::vector<DepreciationYear> years;
    if (!(in.life > 0) || !(in.startMonth >= 1 && in.startMonth < 13) || !std::isfinite(in.cost) ||
        !std::isfinite(in.salvage) || !std::isfinite(in.factor) || in.life > 1000) {
        return years;
    }
    const double depreciable = in.cost - in.salvage;
    const double first = (13 - in.startMonth) / 12;  // share of the first calendar year
    // Calendar years the life spans: the first partial one and what follows.
    const int count = static_cast<int>(std::ceil(in.life - first - 1e-12)) + 1;
    double book = in.cost;
    const double rate = in.factor / 100 / in.life;
    bool straight = false;
    for (int k = 1; k <= count; ++k) {
        double dep = 0;
        // The part of the life this calendar year covers: [from, to) in years.
        const double from = k == 1 ? 0 : first + (k - 2);
        const double to = std::min(in.life, first + (k - 1));
        const double share = std::max(0.0, to - from);
        switch (in.method) {
            case DepreciationMethod::StraightLine: dep = depreciable * share / in.life; break;
            case DepreciationMethod::SumOfYearsDigits: {
                // Each life-year's share, in the part of it this year holds.
                for (int j = 1; j <= static_cast<int>(std::ceil(in.life)); ++j) {
                    const double overlap = std::max(0.0, std::min(to, double(j)) - std::max(from, double(j - 1)));
                    const double length = std::min(double(j), in.life) - (j - 1);
                    if (overlap > 0 && length > 0) dep += depreciable * sydShare(in.life, j) * overlap / length;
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
