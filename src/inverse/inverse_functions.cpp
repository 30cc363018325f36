/*
 * Asks which function a value belongs to and writes the angles that have it. Both forms of
 * writeInverseResult echo the number and meet in showResultBlock; the one given a typed choice
 * first turns it into a function. The block takes the angle already found in the entry, or works
 * it out from the natural value, and lists two angles for the haversine and four for the others.
 * showInverseResult wraps this in a cleared screen and a pause.
 */
#include "inverse/inverse_functions.h"

#include <cmath>
#include <string>

#include "angle/show_angle.h"
#include "dialogue/prompted_entry.h"
#include "dialogue/report_sections.h"
#include "inverse/number_field.h"
#include "inverse/principal_angle.h"
#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// The number as typed, in its own notation, through "######" and the
// fraction pattern.
void writeEcho(Console& console, const InverseEntry& entry, const std::string& fractionPattern) {
  console.writeText(entry.isLogarithm() ? "LOG " : "NAT. ");
  console.writeText("NUMBER = ");
  const std::string pattern = "######" + fractionPattern;
  if (std::isinf(entry.typedNumber)) {
    // Read back from a table: shown as it writes it, at the field's end.
    const std::string_view text = entry.typedNumber < 0 ? "-inf" : "inf";
    // Right-justified by hand: in a field of 11 characters "-inf" gets 7 spaces before it. The six
    // places of the whole part alone hold the longer text, so the count cannot go below zero.
    console.writeCharacters(std::string(pattern.size() - text.size(), ' ') + std::string(text));
  } else if (entry.writtenNumber) {
    // The exact decimal is formatted itself, so the echo shows its digits and not those of the
    // nearest double.
    std::string text;
    appendPattern(text, Pattern(pattern), *entry.writtenNumber);
    console.writeCharacters(text);
  } else {
    console.writeCharacters(formatPattern(pattern, entry.typedNumber));
  }
  console.endLine();
}

bool showResultBlock(Calculator& calculator, const InverseEntry& entry, TrigFunction function) {
  const TrigFunctionNames& names = namesOf(function);
  // Sections lie 10 apart by menu number: the third function gets the first section plus 20.
  SectionScope section(section::kFirstInverseResult + 10 * (names.menuNumber - 1));
  calculator.console.writeLine(names.inverseHeading);
  // angleFound decides, not whether principalAngle is filled: a search that found nothing must
  // stay nothing and not be worked again from naturalValue.
  const std::optional<long double> angle =
      entry.angleFound ? entry.principalAngle : inverseAngle(function, entry.naturalValue);
  if (!angle) {
    calculator.console.writeLine(kNoAngleLine);
  } else if (function == TrigFunction::kHaversine) {
    // Between 0 and 360 degrees the haversine takes a value at A and 360 - A only, while the
    // magnitudes of the other functions repeat in each quadrant.
    showTwoAngles(calculator.console, *angle);
  } else {
    showFourAngles(calculator.console, *angle);
  }
  return angle.has_value();
}

}  // namespace

double chooseInverseFunction(Console& console) {
  console.writeLine();
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    console.writeLine(names.menuLine);
  }
  console.writeLine();
  return enterOneNumber(console, "ENTER CHOICE ");
}

std::optional<long double> inverseAngle(TrigFunction function, long double naturalValue) {
  // A negative value counts by its magnitude, as the angles listed do.
  return principalAngle(function, std::fabs(naturalValue));
}

// For A = 30 the lines give 30 and 210, then 150 and 330.
void showFourAngles(Console& console, long double principalAngle) {
  SectionScope section(section::kFourAngles);
  const long double a = principalAngle;
  showAngle(console, a);
  console.writeText(", OR ");
  showAngle(console, 180 + a);
  console.writeLine(", PAGE TOP");
  showAngle(console, 180 - a);
  console.writeText(", OR ");
  showAngle(console, 360 - a);
  console.writeLine(", PAGE BOTTOM");
}

void showTwoAngles(Console& console, long double principalAngle) {
  SectionScope section(section::kTwoAngles);
  showAngle(console, principalAngle);
  console.writeLine(", PAGE TOP");
  showAngle(console, 360 - principalAngle);
  console.writeLine(", PAGE BOTTOM");
}

bool writeInverseResult(Calculator& calculator, const InverseEntry& entry, double choice) {
  SectionScope section(section::kInverseMenu);
  writeEcho(calculator.console, entry, calculator.state.fractionPattern);
  calculator.console.writeLine();
  // The typed choice becomes a function here, once: a fault in it stops
  // the program under the echo.
  const std::optional<TrigFunction> function =
      functionOfMenuNumber(selectBranch(roundToInteger(choice), kTrigFunctions));
  // A choice that selects no function returns true: false is kept for a value that no angle has.
  return !function || showResultBlock(calculator, entry, *function);
}

bool writeInverseResult(Calculator& calculator, const InverseEntry& entry, TrigFunction function) {
  SectionScope section(section::kInverseMenu);
  writeEcho(calculator.console, entry, calculator.state.fractionPattern);
  calculator.console.writeLine();
  return showResultBlock(calculator, entry, function);
}

void showInverseResult(Calculator& calculator, const InverseEntry& entry, double choice) {
  SectionScope section(section::kInverseMenu);
  Console& console = calculator.console;
  console.clearScreen();
  console.writeLine();
  // The result is not needed here, since the line for a missing angle is already on the screen.
  writeInverseResult(calculator, entry, choice);
  console.writeLine();
  // The pause has to come before the screen is cleared, or the angles would vanish at once.
  waitForEnter(console);
  console.clearScreen();
}

}  // namespace brasswick
