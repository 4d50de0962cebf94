/*
 * Keeps a nominal and an effective annual rate consistent. Each rate setter records which rate the
 * user gave, and update recomputes the other rate from it at the current compoundings. Changing
 * C/Y therefore keeps the given rate and moves the other.
 */
#include "InterestConversionModel.h"

#include "UseKeys.h"

#include <cmath>

#include "CalController.h"
#include "NumberText.h"
#include "TvmRates.h"

namespace cambist {

void InterestConversionModel::setNominal(double percent) {
    given_ = Given::Nominal;
    nominal_ = percent;
    update();
}

void InterestConversionModel::setEffective(double percent) {
    given_ = Given::Effective;
    effective_ = percent;
    update();
}

bool InterestConversionModel::setCompoundings(double perYear) {
    // NaN, infinity, zero and negatives are refused unless they equal kContinuousCompounding; a
    // refused value leaves the model unchanged.
    if (!(std::isfinite(perYear) && (perYear > 0 || perYear == kContinuousCompounding))) return false;
    compoundings_ = perYear == 0 ? kContinuousCompounding : perYear;
    update();
    return true;
}

// Overwrites only the rate that was not given, so the user's figure is never rounded through a
// round trip.
void InterestConversionModel::update() {
    if (given_ == Given::Nominal) {
        effective_ = effectiveRate(nominal_, compoundings_);
    } else {
        nominal_ = nominalRate(effective_, compoundings_);
    }
}

bool InterestConversionModel::valid() const { return std::isfinite(nominal_) && std::isfinite(effective_); }

std::string InterestConversionModel::typedNominal() const { return useKeys(nominal_); }
std::string InterestConversionModel::typedEffective() const { return useKeys(effective_); }

}  // namespace cambist
