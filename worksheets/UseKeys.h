// What a sheet's Use types for a value: its text to the twelve digits an
// entry holds, which the main window types as keys. One rule for every
// sheet, so no two round a value differently.
#pragma once

#include <string>

namespace cambist {

// Empty when no key could type x (not finite, or more whole digits than an
// entry holds).
std::string useKeys(double x);

}  // namespace cambist
