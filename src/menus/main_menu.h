// The top of the dialogue: start-up, the banner and the main menu.
#pragma once

#include "console/console.h"

namespace brasswick {

// Start-up, banner and the main menu, on the given console until the
// program ends; returns the exit status.
int runCalculator(Console& console);

}  // namespace brasswick
