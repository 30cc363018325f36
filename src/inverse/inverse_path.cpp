/*
 * Runs one pass of the inverse path: number, natural value, function, result.
 */
#include "inverse/inverse_path.h"

#include "dialogue/report_sections.h"
#include "inverse/inverse_functions.h"
#include "inverse/number_entry.h"
#include "numeric/run_error.h"

namespace brasswick {

void runInversePath(Calculator& calculator) {
  InverseEntry entry;
  {
    // This scope closes before the menu's section opens; the entry is declared outside to outlast
    // it.
    SectionScope section(section::kInverseNumber);
    entry = enterInverseNumber(calculator.console);
    naturalFromNotation(entry);
  }
  SectionScope section(section::kInverseMenu);
  const double choice = chooseInverseFunction(calculator.console);
  showInverseResult(calculator, entry, choice);
}

}  // namespace brasswick
