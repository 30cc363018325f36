/*
 * Asks on a cleared screen until the entry lies in 5 to 11. Each entry goes straight into the
 * shared state, so the pattern is rebuilt only after the loop has accepted a value.
 */
#include "menus/decimal_places.h"

#include "dialogue/prompted_entry.h"
#include "dialogue/report_sections.h"
#include "numeric/run_error.h"

namespace brasswick {

void setDecimalPlaces(Calculator& calculator) {
  SectionScope section(section::kPromptedEntry);
  Console& console = calculator.console;
  CalculatorState& state = calculator.state;
  do {
    console.clearScreen();
    console.writeText("ENTER NUMBER OF DECIMAL PLACES (5,7,9,11)");
    enterNumber(console, state.decimalPlaces);
  } while (state.decimalPlaces < 5 || state.decimalPlaces > 11);

  state.fractionPattern = fractionPatternFor(state.decimalPlaces);
  console.clearScreen();
}

}  // namespace brasswick
