// The second half of the inverse path: which function the value belongs to,
// the value forced into that function's domain, the principal angle, and the
// other angles up to 360 degrees with a value of the same magnitude.
#pragma once

#include "console/console.h"
#include "dialogue/calculator.h"
#include "inverse/number_entry.h"

namespace brasswick {

// The menu of the seven functions and "ENTER CHOICE ? "; returns the choice as
// typed, neither rounded nor checked.
double chooseInverseFunction(Console& console);

struct InverseAngle {
  double clampedValue = 0;
  double principalAngle = 0;  // degrees: 0..90, for the haversine 0..180
};

// For function 1 (haversine) to 7 (cosine): the value clamped into the
// function's domain and the angle that has it. Writes nothing.
InverseAngle inverseAngle(int function, double naturalValue, const TrigConstants& trig);

// "A, OR 180 + A, PAGE TOP" and "180 - A, OR 360 - A, PAGE BOTTOM".
void showFourAngles(Console& console, double principalAngle);
// "A, PAGE TOP" and "360 - A, PAGE BOTTOM".
void showTwoAngles(Console& console, double principalAngle);

// The echo of the number as typed, an empty line, and for the dispatched
// choice (a negative one or one above 255 is "Illegal function call", one
// outside 16 bits "Overflow"; 0 and 8..255 show no angles) the heading and
// the angles. Replaces entry.naturalValue by its clamped value.
void writeInverseResult(Calculator& calculator, InverseEntry& entry, double choice);

// Clears the screen, an empty line, writeInverseResult, an empty line, the
// pause, and clears the screen.
void showInverseResult(Calculator& calculator, InverseEntry& entry, double choice);

}  // namespace brasswick
