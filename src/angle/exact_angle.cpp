/*
 * Does the exact decimal arithmetic on angles in minutes of arc. Typed degrees and minutes are
 * joined into one decimal, which is moved off a multiple of 90 degrees where the caller wants
 * that, then reduced to the circle and folded into two octant angles with the signs of sine and
 * cosine. Rounding happens where an angle is turned into degrees for display, and in the long
 * double approximations stored beside the exact values.
 */
#include "angle/exact_angle.h"

#include <string>
#include <utility>

namespace brasswick {
namespace {

constexpr std::int64_t kMinutesPerRightAngle = 5400;

Decimal whole(std::int64_t minutes) { return decimalOf(minutes); }

// Folds 0..5400 minutes at 45 degrees: 4800 becomes 600 with the roles of sine and cosine swapped,
// while 2700 itself stays unswapped.
OctantAngle octantOf(const Decimal& rightAngleOrLess) {
  OctantAngle octant;
  if (compare(rightAngleOrLess, whole(kMinutesPerRightAngle / 2)) <= 0) {
    octant.minutes = rightAngleOrLess;
  } else {
    octant.minutes = difference(whole(kMinutesPerRightAngle), rightAngleOrLess);
    octant.swapped = true;
  }
  octant.approximation = approximate(octant.minutes);
  return octant;
}

// |value| / divisor, the remainder dropped; `value` whole.
Decimal wholeQuotient(const Decimal& value, std::int64_t divisor) {
  if (value.isZero()) return {};
  std::string digits = value.digits;
  // The digits are written out to the units place, so the exponent must not be negative here.
  digits.append(static_cast<std::size_t>(value.exponent), '0');
  std::string quotient;
  std::int64_t rest = 0;
  for (const char c : digits) {
    rest = rest * 10 + (c - '0');
    // The rest carried in is below the divisor, so this quotient is a single digit from 0 to 9.
    quotient += static_cast<char>('0' + rest / divisor);
    rest %= divisor;
  }
  return makeDecimal(false, quotient, 0);
}

}  // namespace

// A negative scale marks an angle held in `minutes`; otherwise the decimal is built from the
// units, 180025 at scale 2 giving 1800.25.
Decimal OctantAngle::exact() const {
  if (scale < 0) return minutes;
  return makeDecimal(false, std::to_string(units), -scale);
}

Decimal angleInMinutes(const Decimal& degrees, const Decimal& minutes) {
  return sum(product(degrees, 60), minutes);
}

CircleAngle onTheCircle(const Decimal& minutes) {
  const WholeAndFraction split = splitModulo(minutes, kMinutesPerCircle);
  // Zero gets no sign, but a negative whole circle keeps its sign with 0 minutes; the axis test in
  // `reduced` covers that case.
  return {minutes.negative && !minutes.isZero(), sum(whole(split.whole), split.fraction)};
}

bool isQuadrantAngle(const Decimal& minutes) {
  const WholeAndFraction split = splitModulo(minutes, kMinutesPerRightAngle);
  return split.whole == 0 && split.fraction.isZero();
}

Decimal offQuadrantAngle(const Decimal& minutes) {
  const Decimal size = magnitudeOf(minutes);
  if (!isQuadrantAngle(size)) return size;
  const Decimal tenth = makeDecimal(false, "1", -1);
  return size.isZero() ? tenth : difference(size, tenth);
}

// Traced for 12000 minutes (200 degrees): h is 9600, q is 1200, and half of h is 4800, which
// octantOf turns into 600 swapped. Sine and cosine are both negative.
ReducedAngle reduced(const CircleAngle& angle) {
  const Decimal& a = angle.minutes;
  const Decimal halfCircle = whole(kMinutesPerCircle / 2);
  const Decimal h = compare(a, halfCircle) <= 0 ? a : difference(whole(kMinutesPerCircle), a);
  const Decimal q = compare(h, whole(kMinutesPerRightAngle)) <= 0 ? h : difference(halfCircle, h);
  // h / 2 exactly: h * 5 one place lower.
  Decimal half = product(h, 5);
  if (!half.isZero()) --half.exponent;
  const int halfOrder = compare(a, halfCircle);
  // At 0 and 180 degrees the sine is zero, so it must not take a sign from the angle.
  const bool onAxis = a.isZero() || halfOrder == 0;
  const bool sineNegative = !onAxis && ((halfOrder > 0) != angle.negative);
  const bool cosineNegative = compare(a, whole(kMinutesPerCircle / 4)) > 0 &&
                              compare(a, whole(3 * kMinutesPerCircle / 4)) < 0;
  return {octantOf(q), octantOf(half), sineNegative, cosineNegative};
}

DegreesAndMinutes degreesAndMinutes(const Decimal& minutes, int decimals) {
  const WholeAndFraction split = splitModulo(minutes, 60);
  bool up = false;
  // A round-up may give a full minute here: 119.95 at one decimal has the fraction units 9 + 1 =
  // 10, which with 590 for the 59 minutes makes 600, and the carry below turns that into 2 degrees
  // 0.0.
  std::int64_t units = fractionDigits(split.fraction, decimals, &up) + (up ? 1 : 0);
  std::int64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  // The whole minutes below a multiple of 60, and the degrees above it.
  const Decimal wholeMinutes = truncated(magnitudeOf(minutes));
  std::int64_t minuteOfDegree = split.whole;
  units += minuteOfDegree * unit;
  Decimal degrees = wholeQuotient(wholeMinutes, 60);
  if (units >= 60 * unit) {
    units -= 60 * unit;
    degrees = sum(degrees, whole(1));
  }
  return {degrees, units};
}

long double degreesNear(const Decimal& minutes) { return approximate(minutes) / 60; }

Decimal degreesOf(const Decimal& minutes, int places) {
  Decimal scaled = minutes;
  // Scaling first makes the last wanted place the unit: 100 minutes to 2 places is 10000 / 60 =
  // 166, rest 40, rounded to 167, that is 1.67.
  if (!scaled.isZero()) scaled.exponent += places;
  const WholeAndFraction split = splitModulo(scaled, 60);
  const Decimal wholeUnits = truncated(magnitudeOf(scaled));
  Decimal units = wholeQuotient(wholeUnits, 60);
  // The dropped fraction cannot matter: a remainder reaches 30 exactly when its whole part does.
  if (split.whole >= 30) units = sum(units, whole(1));
  // A result rounded to zero is left without a sign.
  if (!units.isZero()) {
    units.exponent -= places;
    units.negative = minutes.negative;
  }
  return units;
}

}  // namespace brasswick
