// Menu choice 1: an angle in degrees and minutes in, the page of its seven
// functions out.
#pragma once

#include "dialogue/calculator.h"
#include "numeric/decimal.h"

namespace brasswick {

// The page of |degrees * 60 + minutes| (exact decimals), moved off the
// quadrant angles, from "ANGLE =" to the empty line after the cosine's
// rows, on the current screen: no clearing and no pause. The heading shows
// the angle the values are of, as typed (not reduced to the circle). No
// angle stops the page with a fault.
void showFunctionPage(Calculator& calculator, const Decimal& degrees, const Decimal& minutes);

// Asks for the angle, clears the screen, shows the page, pauses for Enter and
// clears the screen.
void showFunctionTable(Calculator& calculator);

}  // namespace brasswick
