// The one-shot commands that print what a result screen shows: the page of
// the seven functions of an angle, and the angles of a function value. The
// lines come from the screens' own writing code, on a plain-text console.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "dialogue/trig_functions.h"
#include "inverse/number_entry.h"

namespace brasswick {

// From "ANGLE =" to the last cosine row, with LF line ends, in code page 437.
std::string pageText(AngleArgument angle, int places);

// From the echo line ("NAT. NUMBER =" or "LOG NUMBER =", followed by
// `notation` in brackets) to the last angle line, or to the line that says
// no angle has the value.
struct ArcResult {
  std::string text;
  bool hasAngle = true;  // false: the value's magnitude is no function value
};
ArcResult arcText(const InverseEntry& entry, std::string_view notation, TrigFunction function,
                  int places);

// The angles of arcText's last two lines in their order, in degrees: A,
// 180 + A, 180 - A and 360 - A; for the haversine A and 360 - A. None for a
// value that no angle has.
std::vector<long double> arcAngles(const InverseEntry& entry, TrigFunction function);

}  // namespace brasswick
