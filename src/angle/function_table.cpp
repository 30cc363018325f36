#include "angle/function_table.h"

#include <cmath>
#include <string>
#include <string_view>

#include "angle/derived_functions.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

constexpr int kSection = 100;

constexpr double kMinutesPerDegree = 60;
// 0.1 minute in single precision, widened: stands in for an angle of 0.
constexpr double kTenthOfMinute = 0.0016666667070239782;
// 89 degrees 59.9 minutes in single precision, widened: stands in for a
// quadrant angle of 90.
constexpr double kJustBelowRightAngle = 89.99833679199219;
// The logarithm of a natural value of exactly 0 is taken of this instead.
constexpr double kTinyNatural = 1e-12;
// Up to this quadrant angle the natural cosine is taken as 1.
constexpr double kCosineIsOne = 0.275;

// The angles that the rows take their functions of, in degrees.
struct ReducedAngles {
  double quadrant;   // 0 to below 90
  double haversine;  // 0 to 180
  double offPole;    // the quadrant angle, moved to 0.1 minute from 0
};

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
    {[](const ReducedAngles& a, double perRadian) -> long double {
       return a.quadrant <= kCosineIsOne ? 1 : cosine(radians(a.quadrant, perRadian));
     },
     true, "NAT. COSINE = ", "#####", "LOG  COSINE =  "},
};

// Degrees and minutes, each through enterNumber with its last value as the
// default; the angle in decimal degrees, without its sign.
double enterAngle(Calculator& calculator) {
  Console& console = calculator.console;
  CalculatorState& state = calculator.state;

  console.writeLine();
  console.writeText("ENTER ANGLE (DEG) ");
  enterNumber(console, state.angleDegrees);
  console.writeText("ENTER ANGLE (MIN) ");
  enterNumber(console, state.angleMinutes);

  // Degrees and minutes keep their own signs: -30 degrees 30 minutes is 29.5.
  const double angle =
      std::fabs(store(divide(state.angleMinutes, kMinutesPerDegree) + state.angleDegrees));

  console.writeLine();
  return angle == 0 ? kTenthOfMinute : angle;
}

// An angle above 360 is taken modulo 360 (exactly), so that every angle
// falls into one of the intervals below.
ReducedAngles reduce(double angle) {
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
  // it, as for an entered angle of 0.
  reduced.offPole = reduced.quadrant == 0 ? kTenthOfMinute : reduced.quadrant;
  return reduced;
}

void writeRow(Calculator& calculator, const Row& row, const ReducedAngles& angles) {
  Console& console = calculator.console;
  const TrigConstants& trig = calculator.trig;
  const std::string& fractionPattern = calculator.state.fractionPattern;

  double natural = store(row.natural(angles, trig.degreesPerRadian));
  if (row.zeroBecomesTiny && natural == 0) natural = kTinyNatural;

  console.writeText(row.naturalLabel);
  std::string pattern(row.integerPattern);
  pattern += fractionPattern;
  console.writeCharacters(formatPattern(pattern, natural));
  console.endLine();

  const double logarithm = store(naturalLog(natural) * trig.log10e);

  console.writeText(row.logarithmLabel);
  showLogarithm(console, logarithm, fractionPattern);
  console.endLine();

  console.writeLine();
}

}  // namespace

void showFunctionTable(Calculator& calculator) {
  SectionScope section(kSection);
  Console& console = calculator.console;

  const double angle = enterAngle(calculator);

  console.clearScreen();
  console.writeText("ANGLE =");
  showAngle(console, angle);
  console.endLine();

  const ReducedAngles angles = reduce(angle);
  console.writeLine();
  for (const Row& row : kRows) writeRow(calculator, row, angles);

  waitForEnter(console);
  console.clearScreen();
}

}  // namespace brasswick
