// An angle in decimal degrees written as sign, degrees, degree sign, minutes
// to a tenth and a minute mark: "  30°00.0'".
#pragma once

#include <string>

#include "console/console.h"

namespace brasswick {

// The text that showAngle writes, in code page 437.
std::string angleText(double degrees);

void showAngle(Console& console, double degrees);

}  // namespace brasswick
