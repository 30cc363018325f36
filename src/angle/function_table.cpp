/*
 * Shows the function page for one angle. The interactive path prompts for degrees and minutes,
 * which the calculator state carries to the page; the page itself takes its angle as arguments, so
 * it can be shown without the prompts. The angle is made exact and moved off the quadrant angles
 * once, and both the heading and the function values come from that one decimal.
 */
#include "angle/function_table.h"

#include <cmath>
#include <string>
#include <string_view>

#include "angle/angle_entry.h"
#include "angle/angle_functions.h"
#include "angle/exact_angle.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "dialogue/prompted_entry.h"
#include "dialogue/report_sections.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// Degrees and minutes, each with its last value as the default.
void enterAngle(Calculator& calculator) {
  Console& console = calculator.console;
  CalculatorState& state = calculator.state;

  console.writeLine();
  console.writeText("ENTER ANGLE (DEG) ");
  enterDegrees(console, state);
  console.writeText("ENTER ANGLE (MIN) ");
  enterMinutes(console, state);
  console.writeLine();
}

}  // namespace

void showFunctionPage(Calculator& calculator, const Decimal& degrees, const Decimal& minutes) {
  Console& console = calculator.console;
  const std::string& fractionPattern = calculator.state.fractionPattern;
  const Decimal angle = offQuadrantAngle(angleInMinutes(degrees, minutes));

  console.writeText("ANGLE =");
  showAngle(console, angle);
  console.endLine();

  // The heading above used the unreduced angle; the functions get it reduced to the circle, so 400
  // degrees is shown as typed but computed as 40.
  const AngleFunctions functions(onTheCircle(angle));
  console.writeLine();
  for (const TrigFunctionNames& row : kTrigFunctionNames) {
    console.writeText(row.naturalLabel);
    // The row supplies the integer part of the pattern and the calculator state the decimals, so a
    // change of precision reaches natural values and logarithms alike.
    std::string pattern(row.integerPattern);
    pattern += fractionPattern;
    std::string natural;
    appendPattern(natural, Pattern(pattern), functions.natural(row.function));
    console.writeCharacters(natural);
    console.endLine();

    console.writeText(row.logarithmLabel);
    showLogarithm(console, functions.logarithm(row.function), fractionPattern);
    console.endLine();

    console.writeLine();
  }
}

void showFunctionTable(Calculator& calculator) {
  SectionScope section(section::kFunctionTable);
  enterAngle(calculator);
  calculator.console.clearScreen();
  // Reads the typed values from the state, so enterAngle has to run first.
  showFunctionPage(calculator, calculator.state.typedDegrees, calculator.state.typedMinutes);
  // The pause must come before the clearing, or the page would vanish at once.
  waitForEnter(calculator.console);
  calculator.console.clearScreen();
}

}  // namespace brasswick
