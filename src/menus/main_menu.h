// The top of the dialogue: start-up, the banner and the main menu.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"

namespace brasswick {

// Start-up, banner and the main menu, on the given console until the
// program ends; returns the exit status.
int runCalculator(Console& console);

// The same for answers that come in order from a file: input that ends at
// the main menu's prompt ends the run with status 0, input that ends
// anywhere else is "Input past end of file".
int runBatchCalculator(Console& console);

// The same, and the report of an error stop is also handed to `alsoReport`.
int runBatchCalculator(Console& console,
                       const std::function<void(const std::string& report)>& alsoReport);

}  // namespace brasswick
