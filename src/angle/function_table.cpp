#include "angle/function_table.h"

#include <cmath>
#include <string>
#include <string_view>

#include "angle/angle_entry.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "dialogue/prompted_entry.h"
#include "numeric/pattern.h"
#include "numeric/report_lines.h"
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

FunctionValue pageFunctionValue(TrigFunction function, const QuadrantValues& values) {
  const long double s = values.sine;
  const long double c = values.cosine;
  long double natural = 0;
  switch (function) {
    case TrigFunction::kHaversine:
      natural = values.halfSine * values.halfSine;
      break;
    case TrigFunction::kSine:
      natural = s;
      break;
    case TrigFunction::kCosecant:
      natural = 1 / s;
      break;
    case TrigFunction::kTangent:
      natural = s / c;
      break;
    case TrigFunction::kCotangent:
      natural = c / s;
      break;
    case TrigFunction::kSecant:
      natural = 1 / c;
      break;
    case TrigFunction::kCosine:
      natural = c;
      break;
  }
  // Every angle of a page lies at least a typed double's smallest step off
  // the poles, so each natural value is positive and finite in long double.
  return {natural, static_cast<double>(std::log10(natural))};
}

void showFunctionPage(Calculator& calculator, long double degrees, long double minutes) {
  Console& console = calculator.console;
  const std::string& fractionPattern = calculator.state.fractionPattern;
  const ArcMinutes angle = pageAngle(degrees, minutes);
  // The heading of an angle reduced before it was held in minutes shows it
  // as typed.
  const bool reduced = !(std::fabs(degrees) < kReducedFrom && std::fabs(minutes) < kReducedFrom);

  console.writeText("ANGLE =");
  showAngle(console, reduced ? std::fabs(degrees + minutes / 60) : angle.degrees());
  console.endLine();

  const QuadrantValues values = quadrantValues(angle);
  console.writeLine();
  for (const TrigFunctionNames& row : kTrigFunctionNames) {
    const FunctionValue value = pageFunctionValue(row.function, values);

    console.writeText(row.naturalLabel);
    std::string pattern(row.integerPattern);
    pattern += fractionPattern;
    // A value beyond the double range is written in the overflow form.
    std::string natural;
    appendWidePattern(natural, Pattern(pattern), value.natural);
    console.writeCharacters(natural);
    console.endLine();

    console.writeText(row.logarithmLabel);
    showLogarithm(console, value.logarithm, fractionPattern);
    console.endLine();

    console.writeLine();
  }
}

void showFunctionTable(Calculator& calculator) {
  SectionScope section(section::kFunctionTable);
  enterAngle(calculator);
  calculator.console.clearScreen();
  showFunctionPage(calculator, calculator.state.typedDegrees, calculator.state.typedMinutes);
  waitForEnter(calculator.console);
  calculator.console.clearScreen();
}

}  // namespace brasswick
