#include "angle/table_cell.h"

#include <cmath>

namespace brasswick {

void appendTableCell(std::string& out, const Pattern& pattern, long double value,
                     std::string_view infinity) {
  if (std::isinf(value)) {
    if (value < 0) out += '-';
    out += infinity;
    return;
  }
  appendWidePattern(out, pattern, value);
}

long double signedNatural(TrigFunction function, ArcMinutes angle, long double magnitude) {
  const long double a = withinCircle(magnitudeOf(angle)).total();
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
