/*
 * Turns a table value into its cell text, an infinite one bypassing its pattern. The sign of a
 * natural value is worked out apart, from the angle, since its caller holds only a magnitude.
 */
#include "angle/table_cell.h"

#include <cmath>

#include "angle/show_logarithm.h"

namespace brasswick {

void appendInfinity(std::string& out, bool negative, std::string_view infinity) {
  if (negative) out += '-';
  out += infinity;
}

void appendTableCell(std::string& out, const Pattern& pattern, long double value,
                     std::string_view infinity) {
  if (std::isinf(value)) {
    appendInfinity(out, value < 0, infinity);
    return;
  }
  appendWidePattern(out, pattern, value);
}

void appendTabularCell(std::string& out, double logarithm, const Pattern& fraction,
                       std::string_view infinity) {
  if (std::isinf(logarithm)) {
    appendInfinity(out, logarithm < 0, infinity);
    return;
  }
  // The mantissa is formatted first, because its rounding may raise the characteristic written
  // before it.
  std::string mantissa;
  const double characteristic = appendMantissa(mantissa, logarithm, fraction);
  std::string tabular;
  appendTabularCharacteristic(tabular, characteristic);  // "(9) "
  // Drops "(" in front and ") " behind: "(9) " keeps 1 of its 4 characters, "(10) " 2 of its 5.
  out.append(tabular, 1, tabular.size() - 3);
  out += mantissa;
}

long double signedNatural(TrigFunction function, ArcMinutes angle, long double magnitude) {
  const long double a = withinCircle(magnitudeOf(angle)).total();
  // In minutes: at -30 degrees a is 1800, not past 10800, and the angle's own sign makes the sine
  // negative.
  const bool sineNegative = (a > 10800) != angle.negative() && a != 0 && a != 10800;
  const bool cosineNegative = a > 5400 && a < 16200;
  bool negative = false;
  switch (function) {
    case TrigFunction::kHaversine:
      break;
    case TrigFunction::kSine:
    case TrigFunction::kCosecant:
      negative = sineNegative;
      break;
    case TrigFunction::kCosine:
    case TrigFunction::kSecant:
      negative = cosineNegative;
      break;
    case TrigFunction::kTangent:
    case TrigFunction::kCotangent:
      negative = sineNegative != cosineNegative;
      break;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace brasswick
