#include "angle/function_table.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "angle/angle_entry.h"
#include "angle/derived_functions.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/report_lines.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

constexpr double kMinutesPerDegree = 60;
// 0.1 minute in single precision, widened: stands in for an angle of 0.
constexpr double kTenthOfMinute = 0.0016666667070239782;
// 89 degrees 59.9 minutes in single precision, widened: stands in for a
// quadrant angle of 90.
constexpr double kJustBelowRightAngle = 89.99833679199219;
// The logarithm of a natural value of exactly 0 is taken of this instead.
constexpr double kTinyNatural = 1e-12;
// The program's degrees per radian, as the start-up computes them.
constexpr double kDegreesPerRadian = 180 / kPi;

// One row's natural value before it is stored. An angle in radians goes to
// the elementary functions as it is and to a derived function as a double.
using NaturalValue = long double (*)(const ReducedAngles&, double degreesPerRadian);

struct Row {
  NaturalValue natural;
  bool zeroBecomesTiny;
  std::string_view naturalLabel;
  std::string_view integerPattern;
  std::string_view logarithmLabel;
};

long double radians(double degrees, double degreesPerRadian) {
  return divide(degrees, degreesPerRadian);
}

constexpr Row kRows[] = {
    {[](const ReducedAngles& a, double perRadian) {
       return haversine(store(radians(a.haversine, perRadian)));
     },
     true, "NAT. HAVERSINE = ", "####", "LOG  HAVERSINE = "},
    {[](const ReducedAngles& a, double perRadian) { return sine(radians(a.quadrant, perRadian)); },
     true, "NAT. SINE   = ", "#####", "LOG  SINE   =  "},
    {[](const ReducedAngles& a, double perRadian) {
       return cosecant(store(radians(a.offPole, perRadian)));
     },
     true, "NAT. COSEC. = ", "#####", "LOG  COSEC. =  "},
    {[](const ReducedAngles& a, double perRadian) {
       return tangent(radians(a.quadrant, perRadian));
     },
     true, "NAT. TAN.   = ", "#####", "LOG  TAN.   =  "},
    {[](const ReducedAngles& a, double perRadian) {
       return cotangent(store(radians(a.offPole, perRadian)));
     },
     true, "NAT. COTAN. = ", "#####", "LOG  COTAN. =  "},
    {[](const ReducedAngles& a, double perRadian) {
       return secant(store(radians(a.quadrant, perRadian)));
     },
     false, "NAT. SECANT = ", "#####", "LOG  SECANT =  "},
    {[](const ReducedAngles& a, double perRadian) {
       return cosine(radians(a.quadrant, perRadian));
     },
     true, "NAT. COSINE = ", "#####", "LOG  COSINE =  "},
};

// Degrees and minutes, each with its last value as the default; the angle
// that the page is made for.
double enterAngle(Calculator& calculator) {
  Console& console = calculator.console;
  CalculatorState& state = calculator.state;

  console.writeLine();
  console.writeText("ENTER ANGLE (DEG) ");
  enterDegrees(console, state.angleDegrees, state.angleMinutes);
  console.writeText("ENTER ANGLE (MIN) ");
  enterMinutes(console, state.angleMinutes);
  const double angle = pageAngle(state.angleDegrees, state.angleMinutes);
  console.writeLine();
  return angle;
}

// The cosecant and the cotangent of an angle this close to 0 are 1 over its
// radians, which below about 3.2e-307 degrees passes the largest double.
// From 1e-300 degrees on the radians are a normal double above 1.7e-302,
// whose reciprocal is finite: the two divisions are spared.
bool hasReciprocal(double degrees) {
  if (degrees >= 1e-300) return true;
  const double radians = store(divide(degrees, kDegreesPerRadian));
  return radians != 0 && std::isfinite(static_cast<double>(1 / static_cast<long double>(radians)));
}

// The common logarithm of a positive natural value. naturalLog refuses a
// subnormal one, which is exact when scaled by 2^64 into the normal range.
double commonLogarithm(double natural, double log10e) {
  if (natural >= DBL_MIN) return store(naturalLog(natural) * log10e);
  constexpr int kScale = 64;
  const long double logarithm =
      naturalLog(std::ldexp(natural, kScale)) - kScale * std::numbers::ln2_v<long double>;
  return store(logarithm * log10e);
}

}  // namespace

double pageAngle(double degrees, double minutes) {
  // Degrees and minutes keep their own signs: -30 degrees 30 minutes is 29.5.
  const double angle = std::fabs(store(divide(minutes, kMinutesPerDegree) + degrees));
  return angle == 0 ? kTenthOfMinute : angle;
}

// An angle above 360 is taken modulo 360 (exactly), so that every angle
// falls into one of the intervals below.
ReducedAngles reduceAngle(double angle) {
  const double a = angle > 360 ? std::fmod(angle, 360.0) : angle;

  ReducedAngles reduced{};
  if (a < 90) {
    reduced.quadrant = a;
  } else if (a < 180) {
    reduced.quadrant = store(180 - static_cast<long double>(a));
  } else if (a < 270) {
    reduced.quadrant = store(static_cast<long double>(a) - 180);
  } else {
    reduced.quadrant = store(360 - static_cast<long double>(a));
  }
  // Only 90 and 270 give exactly 90.
  if (reduced.quadrant >= 90) reduced.quadrant = kJustBelowRightAngle;

  reduced.haversine = a < 180 ? a : store(360 - static_cast<long double>(a));

  // 180 and 360 (and their multiples) give a quadrant angle of 0, where the
  // cosecant and the cotangent have no value; they are taken 0.1 minute from
  // it, as for an entered angle of 0, and so is an angle too close to 0 for
  // them to have a value as a double.
  reduced.offPole = hasReciprocal(reduced.quadrant) ? reduced.quadrant : kTenthOfMinute;
  return reduced;
}

FunctionValue pageFunctionValue(PageFunction function, const ReducedAngles& angles,
                                const TrigConstants& trig) {
  const Row& row = kRows[static_cast<int>(function)];
  double natural = store(row.natural(angles, trig.degreesPerRadian));
  if (row.zeroBecomesTiny && natural == 0) natural = kTinyNatural;
  return {natural, commonLogarithm(natural, trig.log10e)};
}

void showFunctionPage(Calculator& calculator, double angle) {
  Console& console = calculator.console;
  const std::string& fractionPattern = calculator.state.fractionPattern;

  console.writeText("ANGLE =");
  showAngle(console, angle);
  console.endLine();

  const ReducedAngles angles = reduceAngle(angle);
  console.writeLine();
  for (int f = 0; f < kPageFunctions; ++f) {
    const Row& row = kRows[f];
    const FunctionValue value = pageFunctionValue(PageFunction(f), angles, calculator.trig);

    console.writeText(row.naturalLabel);
    std::string pattern(row.integerPattern);
    pattern += fractionPattern;
    console.writeCharacters(formatPattern(pattern, value.natural));
    console.endLine();

    console.writeText(row.logarithmLabel);
    showLogarithm(console, value.logarithm, fractionPattern);
    console.endLine();

    console.writeLine();
  }
}

void showFunctionTable(Calculator& calculator) {
  SectionScope section(section::kFunctionTable);
  const double angle = enterAngle(calculator);
  calculator.console.clearScreen();
  showFunctionPage(calculator, angle);
  waitForEnter(calculator.console);
  calculator.console.clearScreen();
}

}  // namespace brasswick
