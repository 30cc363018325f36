#include "menus/main_menu.h"

#include "angle/function_table.h"
#include "console/stop_closings.h"
#include "dialogue/calculator.h"
#include "dialogue/prompted_entry.h"
#include "dialogue/report_sections.h"
#include "inverse/inverse_path.h"
#include "menus/decimal_places.h"
#include "numeric/arithmetic.h"
#include "numeric/report_steps.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

void writeBanner(Console& console) {
  console.writeLine("");
  console.writeLine(" BRASSWICK v1.3");
  console.writeLine(" October 18, 2004");
  console.writeLine(" Trigonometric functions and their logarithms for navigators");
}

// The activity of the choice just entered; false when it is the exit.
bool runChoice(Calculator& calculator) {
  switch (selectBranch(roundToInteger(calculator.state.menuChoice), 4)) {
    case 1:
      showFunctionTable(calculator);
      break;
    case 2:
      runInversePath(calculator);
      break;
    case 3:
      setDecimalPlaces(calculator);
      break;
    case 4:
      return false;
    default:
      break;
  }
  return true;
}

// One pass of the main menu; false when the user chose to exit. With
// `endOnlyAtMenu`, input that ends anywhere but at the menu's own prompt is
// "Input past end of file".
bool runMenuPass(Calculator& calculator, bool endOnlyAtMenu) {
  SectionScope section(section::kMainMenu);
  Console& console = calculator.console;
  CalculatorState& state = calculator.state;
  console.writeLine("");
  console.writeLine(" 1 = ANGLE IN,  TRIG FUNCTION OUT");
  console.writeLine(" 2 = TRIG FUNCTION IN,  ANGLE OUT");
  console.writeText(" 3 = DECIMAL PLACES (");
  console.writeNumber(state.decimalPlaces);
  console.writeLine(")");
  console.writeLine(" 4 = EXIT");
  console.writeLine("");
  console.writeText("ENTER CHOICE ");
  enterNumber(console, state.menuChoice);

  try {
    return runChoice(calculator);
  } catch (const EndOfInput&) {
    if (!endOnlyAtMenu) throw;
    // The end was met where a prompt of the activity emptied the type-ahead:
    // reported as the line entry reports an end, in the same step.
    SectionScope entrySection(section::kPromptedEntry);
    raiseError(kInputPastEndOfFile, step::kEditLine);
  }
}

using ReportCopy = std::function<void(const std::string& report)>;

int runMenus(Console& console, bool endOnlyAtMenu, const ReportCopy& alsoReport = {}) {
  try {
    Calculator calculator{console, {}};
    console.clearScreen();
    writeBanner(console);
    while (runMenuPass(calculator, endOnlyAtMenu)) {
    }
    console.flush();
    return kStatusDone;
  } catch (const RunError& error) {
    if (alsoReport) alsoReport(errorReport(error));
    return errorStop(console, error);
  } catch (const BreakRequest&) {
    return breakStop(console);
  } catch (const EndOfInput&) {
    console.flush();
    return kStatusDone;
  }
}

}  // namespace

int runCalculator(Console& console) { return runMenus(console, false); }

int runBatchCalculator(Console& console) { return runMenus(console, true); }

int runBatchCalculator(Console& console, const ReportCopy& alsoReport) {
  return runMenus(console, true, alsoReport);
}

}  // namespace brasswick
