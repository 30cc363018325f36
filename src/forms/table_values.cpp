#include "forms/table_values.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "angle/angle_functions.h"
#include "angle/exact_angle.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "angle/table_cell.h"
#include "console/code_page.h"
#include "dialogue/fraction_pattern.h"
#include "inverse/inverse_functions.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

long long powerOfTen(int places) {
  long long power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  return power;
}

// The digits of a written decimal, its point left out, as a count of its
// last place.
long long unitsOf(std::string_view text) {
  // Blanks and the point are skipped, so "   0.06699" gives 6699; the caller has to remember the
  // number of places.
  long long units = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') units = units * 10 + (c - '0');
  }
  return text.find('-') == std::string_view::npos ? units : -units;
}

// The functions at a table's row, at the angle itself: a table row of 90
// degrees is of 90 degrees, not of the angle a page moves it to.
AngleFunctions rowValues(long tenths) {
  return AngleFunctions(onTheCircle(makeDecimal(false, std::to_string(tenths), -1)));
}

// The written number units / 10^places, exactly.
Decimal decimalOf(const TableNumber& number) {
  return makeDecimal(number.units < 0, std::to_string(std::llabs(number.units)), -number.places);
}

// Dropping the sign suits functions that are the same for an angle and its negative, such as
// haversine, cosine and secant; a sine would lose its sign here.
long circleTenths(long tenths) { return std::labs(tenths) % kTenthsPerCircle; }

TableNumber tabularFromLogarithm(const TrueValue& logarithm, int places) {
  std::string mantissa;
  const std::string fraction = fractionPatternFor(places);
  const std::int64_t characteristic = appendMantissa(mantissa, logarithm, Pattern(fraction));
  const long long whole = static_cast<long long>(characteristic) + 10;
  return {whole * powerOfTen(places) + unitsOf(mantissa), places, 0};
}

}  // namespace

long double TableNumber::value() const {
  if (infinity != 0) return infinity * HUGE_VALL;
  return static_cast<long double>(units) / static_cast<long double>(powerOfTen(places));
}

TableNumber sum(const TableNumber& a, const TableNumber& b) {
  // An infinity outweighs any finite number, and the first operand's wins if both are infinite.
  // Units are added as they stand, so both operands must have the same places.
  if (a.infinity != 0 || b.infinity != 0)
    return {0, a.places, a.infinity != 0 ? a.infinity : b.infinity};
  return {a.units + b.units, a.places, 0};
}

TableNumber lessTen(const TableNumber& tabularLogarithm) {
  TableNumber less = tabularLogarithm;
  // Takes off ten once: 969897 at 5 places becomes -30103, that is -0.30103.
  if (less.infinity == 0) less.units -= 10 * powerOfTen(less.places);
  return less;
}

TableNumber tableHaversine(long tenths, int places) {
  const AngleFunctions functions = rowValues(circleTenths(tenths));
  const std::string pattern = "####" + fractionPatternFor(places);
  std::string text;
  appendPattern(text, Pattern(pattern), functions.natural(TrigFunction::kHaversine));
  return {unitsOf(text), places, 0};
}

// At a quadrant angle a logarithm may be infinite (the cosine of 90
// degrees, the haversine of 0): the table writes it as such.
TableNumber tableLogarithm(TrigFunction function, long tenths, int places) {
  const AngleFunctions functions = rowValues(circleTenths(tenths));
  const TrueValue logarithm = functions.logarithm(function);
  if (std::isinf(logarithm.approximation)) return {0, places, logarithm.approximation < 0 ? -1 : 1};
  return tabularFromLogarithm(logarithm, places);
}

TableNumber naturalOfLogarithm(const TableNumber& tabularLogarithm) {
  const int places = tabularLogarithm.places;
  if (tabularLogarithm.infinity < 0) return {0, places, 0};
  if (tabularLogarithm.infinity > 0) return {0, places, 1};
  const Decimal exponent = decimalOf(lessTen(tabularLogarithm));
  const std::string pattern = "#####" + fractionPatternFor(places);
  std::string text;
  appendPattern(text, Pattern(pattern), tenToThe(exponent));
  return {unitsOf(text), places, 0};
}

TableNumber logarithmOfNatural(const TableNumber& natural) {
  if (natural.infinity != 0) return natural;
  if (natural.units <= 0) return {0, natural.places, -1};
  const Decimal value = decimalOf(natural);
  return tabularFromLogarithm(logarithmOf(value), natural.places);
}

long haversineAngle(long double natural) {
  // Rounded lines can add up to a little past 1 or take away to a little
  // below 0; no angle has such a haversine, and the nearest is 180 or 0.
  if (natural >= 1) return 180 * kTenthsPerDegree;
  if (natural <= 0) return 0;
  const long double degrees = inverseAngle(TrigFunction::kHaversine, natural).value_or(0);
  const std::string text = angleText(degrees);
  const std::size_t sign = text.find(kDegreeSign);
  return static_cast<long>(unitsOf(text.substr(0, sign))) * kTenthsPerDegree +
         static_cast<long>(unitsOf(text.substr(sign + 1)));
}

std::string tableNumberText(const TableNumber& number) {
  if (number.infinity != 0) {
    std::string text;
    appendInfinity(text, number.infinity < 0, kInfinitySign);
    return text;
  }
  const long long power = powerOfTen(number.places);
  const long long magnitude = std::llabs(number.units);
  // The sign is written separately, because -30103 / 100000 is 0 and would lose it.
  std::string text = number.units < 0 ? "-" : "";
  text += std::to_string(magnitude / power);
  text += '.';
  const std::string fraction = std::to_string(magnitude % power);
  // Restores the leading zeros of the fraction: 6699 at 5 places becomes "06699". It counts on at
  // least one place.
  text.append(static_cast<std::size_t>(number.places) - fraction.size(), '0');
  text += fraction;
  return text;
}

std::string tenthsText(long tenths) {
  std::string text = angleText(static_cast<double>(tenths) / kTenthsPerDegree);
  // The sign stands against the degrees: "  -7°07.9'", not "-  7°07.9'".
  const std::size_t digit = text.find_first_not_of("- ");
  // With digit at 1 the minus already touches the first digit and nothing needs to move.
  if (text[0] == '-' && digit > 1) {
    text[0] = ' ';
    text[digit - 1] = '-';
  }
  return text;
}

}  // namespace brasswick
