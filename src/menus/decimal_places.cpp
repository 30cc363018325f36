#include "menus/decimal_places.h"

#include "numeric/run_error.h"
#include "numeric/sections.h"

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

  state.fractionPattern.assign(1, '.');
  double limit = state.decimalPlaces;
  for (double counter = 1; counter <= limit; counter += 1) state.fractionPattern += '#';
  console.clearScreen();
}

}  // namespace brasswick
