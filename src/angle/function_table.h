// Menu choice 1: an angle in degrees and minutes in, the page of its seven
// functions out.
#pragma once

#include "dialogue/calculator.h"

namespace brasswick {

void showFunctionTable(Calculator& calculator);

}  // namespace brasswick
