// An angle in decimal degrees written as sign, degrees, degree sign, minutes
// to a tenth and a minute mark: "  30°00.0'".
#pragma once

#include "console/console.h"

namespace brasswick {

void showAngle(Console& console, double degrees);

}  // namespace brasswick
