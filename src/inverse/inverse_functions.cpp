#include "inverse/inverse_functions.h"

#include <array>
#include <string>
#include <string_view>

#include "angle/derived_functions.h"
#include "angle/show_angle.h"
#include "inverse/number_field.h"
#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/report_lines.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// One function of the menu, in menu order.
struct InverseFunctionRow {
  std::string_view menuLine;
  std::string_view heading;
  double lowerBound;  // a value not above it becomes lowerReplacement
  double lowerReplacement;
  bool hasUpperBound;              // a value not below 1 becomes 0.999999999999
  long double (*inverse)(double);  // in radians
  bool fourAngles;                 // the angles that share the value's magnitude, else two
};

constexpr std::array<InverseFunctionRow, 7> kFunctions = {{
    {" 1 = HAVERSINE", "ARC-HAVERSINE =", 0, 1e-12, true,
     [](double x) -> long double { return arcHaversine(x); }, false},
    {" 2 = SINE", "ARC SINE =", 0, 1e-12, true, [](double x) { return arcSine(x); }, true},
    {" 3 = COSECANT", "ARC COSECANT =", 1, 1.000000000001, false,
     [](double x) { return arcCosecant(x); }, true},
    {" 4 = TANGENT", "ARC TAN =", 0, 1e-12, false, [](double x) { return arcTangent(x); }, true},
    {" 5 = COTANGENT", "ARC COTAN =", 0, 1e-12, false, [](double x) { return arcCotangent(x); },
     true},
    {" 6 = SECANT", "ARC SECANT =", 1, 1.000000000001, false,
     [](double x) -> long double { return arcSecant(x); }, true},
    {" 7 = COSINE", "ARC COSINE =", 0, 1e-12, true, [](double x) { return arcCosine(x); }, true},
}};

// The number as typed, in its own notation, through "######" and the
// fraction pattern.
void writeEcho(Console& console, const InverseEntry& entry, const std::string& fractionPattern) {
  console.writeText(entry.isLogarithm == 1 ? "LOG " : "NAT. ");
  console.writeText("NUMBER = ");
  console.writeCharacters(formatPattern("######" + fractionPattern, entry.typedNumber));
  console.endLine();
}

void showResultBlock(Calculator& calculator, InverseEntry& entry, int function) {
  SectionScope section(section::kFirstInverseResult + 10 * (function - 1));
  const InverseFunctionRow& row = kFunctions[function - 1];
  calculator.console.writeLine(row.heading);
  const InverseAngle angle = inverseAngle(function, entry.naturalValue, calculator.trig);
  entry.naturalValue = angle.clampedValue;
  if (row.fourAngles) {
    showFourAngles(calculator.console, angle.principalAngle);
  } else {
    showTwoAngles(calculator.console, angle.principalAngle);
  }
}

}  // namespace

double chooseInverseFunction(Console& console) {
  console.writeLine();
  for (const InverseFunctionRow& row : kFunctions) {
    console.writeLine(row.menuLine);
  }
  console.writeLine();
  return enterOneNumber(console, "ENTER CHOICE ");
}

InverseAngle inverseAngle(int function, double naturalValue, const TrigConstants& trig) {
  const InverseFunctionRow& row = kFunctions[function - 1];
  double value = naturalValue;
  if (value <= row.lowerBound) value = row.lowerReplacement;
  if (row.hasUpperBound && value >= 1) value = 0.999999999999;
  return {value, store(row.inverse(value) * trig.degreesPerRadian)};
}

void showFourAngles(Console& console, double principalAngle) {
  SectionScope section(section::kFourAngles);
  const double a = principalAngle;
  showAngle(console, a);
  console.writeText(", OR ");
  showAngle(console, 180 + a);
  console.writeLine(", PAGE TOP");
  showAngle(console, 180 - a);
  console.writeText(", OR ");
  showAngle(console, 360 - a);
  console.writeLine(", PAGE BOTTOM");
}

void showTwoAngles(Console& console, double principalAngle) {
  SectionScope section(section::kTwoAngles);
  showAngle(console, principalAngle);
  console.writeLine(", PAGE TOP");
  showAngle(console, 360 - principalAngle);
  console.writeLine(", PAGE BOTTOM");
}

void writeInverseResult(Calculator& calculator, InverseEntry& entry, double choice) {
  SectionScope section(section::kInverseMenu);
  Console& console = calculator.console;
  writeEcho(console, entry, calculator.state.fractionPattern);
  console.writeLine();
  const int function = selectBranch(roundToInteger(choice), 7);
  if (function != 0) showResultBlock(calculator, entry, function);
}

void showInverseResult(Calculator& calculator, InverseEntry& entry, double choice) {
  SectionScope section(section::kInverseMenu);
  Console& console = calculator.console;
  console.clearScreen();
  console.writeLine();
  writeInverseResult(calculator, entry, choice);
  console.writeLine();
  waitForEnter(console);
  console.clearScreen();
}

}  // namespace brasswick
