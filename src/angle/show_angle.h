// An angle in decimal degrees (a double, or the long double of an angle
// held to more digits) written as sign, degrees, degree sign, minutes
// to a tenth and a minute mark: "  30°00.0'".
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "numeric/decimal.h"

namespace brasswick {

// The text that showAngle writes, in code page 437.
std::string angleText(long double degrees);

// The same text appended to `out`, with `degreeSign` for the degree sign:
// every other character of it is ASCII, the same in any encoding.
void appendAngleText(std::string& out, long double degrees, std::string_view degreeSign);

void showAngle(Console& console, long double degrees);

// An angle held exactly, in minutes: its minutes rounded to a tenth from
// every digit it has, halves up.
void appendAngleText(std::string& out, const Decimal& minutes, std::string_view degreeSign);
void showAngle(Console& console, const Decimal& minutes);

}  // namespace brasswick
