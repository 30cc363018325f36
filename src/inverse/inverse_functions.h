// The second half of the inverse path: which function the value belongs to,
// the principal angle of the value's magnitude, and the other angles up to
// 360 degrees with a value of the same magnitude.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "dialogue/calculator.h"
#include "dialogue/trig_functions.h"
#include "inverse/number_entry.h"

namespace brasswick {

// The menu of the seven functions and "ENTER CHOICE ? "; returns the choice as
// typed, neither rounded nor checked.
double chooseInverseFunction(Console& console);

// The line that stands in place of the angles for a value no angle has.
inline constexpr std::string_view kNoAngleLine = "NO ANGLE HAS THIS VALUE";

// The principal angle in degrees (0..90, for the haversine 0..180) of the
// natural value's magnitude; nothing where no angle has that magnitude.
std::optional<long double> inverseAngle(TrigFunction function, long double naturalValue);

// "A, OR 180 + A, PAGE TOP" and "180 - A, OR 360 - A, PAGE BOTTOM".
void showFourAngles(Console& console, long double principalAngle);
// "A, PAGE TOP" and "360 - A, PAGE BOTTOM".
void showTwoAngles(Console& console, long double principalAngle);

// The echo of the number as typed, an empty line, and for the dispatched
// choice (a negative one or one above 255 is "Illegal function call", one
// outside 16 bits "Overflow"; 0 and 8..255 show no angles) the heading and
// the angles, or kNoAngleLine. Returns false where no angle has the value.
bool writeInverseResult(Calculator& calculator, const InverseEntry& entry, double choice);
// The same for a function already chosen.
bool writeInverseResult(Calculator& calculator, const InverseEntry& entry, TrigFunction function);

// Clears the screen, an empty line, writeInverseResult, an empty line, the
// pause, and clears the screen.
void showInverseResult(Calculator& calculator, const InverseEntry& entry, double choice);

}  // namespace brasswick
