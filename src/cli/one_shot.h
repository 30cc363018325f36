// The one-shot commands that print what a result screen shows: the page of
// the seven functions of an angle, and the angles of a function value. The
// lines come from the screens' own writing code, on a plain-text console.
#pragma once

#include <string>

#include "cli/arguments.h"

namespace brasswick {

// From "ANGLE =" to the last cosine row, with LF line ends, in code page 437.
std::string pageText(AngleArgument angle, int places);

// From the echo line ("NAT. NUMBER =" or "LOG NUMBER =") to the last angle
// line. `kind` is the notation: 1 natural, 2 signed characteristic, 3
// tabular; `function` 1 haversine to 7 cosine. A logarithm whose natural
// value is beyond the double range raises "Overflow".
std::string arcText(double value, int kind, int function, int places);

}  // namespace brasswick
