/*
 * Runs the calculator on the console that runOnPlatform supplies.
 */
#include "console/platform.h"
#include "menus/calculator.h"

namespace brasswick {

int runCalculator() {
  // The argument selects the Console& overload, so nothing recurses.
  return runOnPlatform([](Console& console) { return runCalculator(console); });
}

}  // namespace brasswick
