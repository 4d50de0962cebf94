/*
 * Turns a finite value into the text an entry can hold, else empty.
 */
#include "UseKeys.h"

#include <cmath>

#include "CalController.h"
#include "NumberText.h"

namespace cambist {

std::string useKeys(double x) {
    if (!std::isfinite(x)) return {};
    return typeableText(x, MAX_DIGITS).value_or(std::string());
}

}  // namespace cambist
