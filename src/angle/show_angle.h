// An angle in decimal degrees written as sign, degrees, degree sign, minutes
// to a tenth and a minute mark: "  30°00.0'".
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace brasswick {

// The text that showAngle writes, in code page 437.
std::string angleText(double degrees);

// The same text appended to `out`, with `degreeSign` for the degree sign:
// every other character of it is ASCII, the same in any encoding.
void appendAngleText(std::string& out, double degrees, std::string_view degreeSign);

void showAngle(Console& console, double degrees);

}  // namespace brasswick
