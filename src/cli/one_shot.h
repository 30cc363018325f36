// The one-shot commands that print what a result screen shows: the page of
// the seven functions of an angle, and the angles of a function value. The
// lines come from the screens' own writing code, on a plain-text console.
#pragma once

#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "dialogue/trig_functions.h"
#include "inverse/number_entry.h"

namespace brasswick {

// From "ANGLE =" to the last cosine row, with LF line ends, in code page 437.
std::string pageText(AngleArgument angle, int places);

// From the echo line ("NAT. NUMBER =" or "LOG NUMBER =", followed by
// `notation` in brackets) to the last angle line, or to the line that says
// no angle has the value.
std::string arcText(const InverseEntry& entry, std::string_view notation, TrigFunction function,
                    int places);

}  // namespace brasswick
