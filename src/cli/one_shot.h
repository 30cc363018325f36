// The one-shot commands that print what a result screen shows: the page of
// the seven functions of an angle, and the angles of a function value. The
// lines come from the screens' own writing code, on a plain-text console.
#pragma once

#include <string>

#include "cli/arguments.h"
#include "dialogue/trig_functions.h"
#include "inverse/number_entry.h"

namespace brasswick {

// From "ANGLE =" to the last cosine row, with LF line ends, in code page 437.
std::string pageText(AngleArgument angle, int places);

// The exit status of an arc command for a value that no angle has.
inline constexpr int kNoAngleStatus = 3;

struct ArcResult {
  std::string text;
  bool hasAngle = true;  // false: the value's magnitude is no function value
};

// From the echo line ("NAT. NUMBER =" or "LOG NUMBER =") to the last angle
// line, or to the line that says no angle has the value.
ArcResult arcText(double value, Notation notation, TrigFunction function, int places);

}  // namespace brasswick
