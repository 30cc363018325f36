/*
 * Repeats the exact angle reductions on 128-bit integers, for angles that fit a fixed count of
 * decimals. A decimal is converted once, rows are reached by adding a multiple of the step, and
 * the results are then reduced to octants or rounded for labels. The scale travels with the units,
 * and a step must share the scale of the angle it is added to.
 */
#include "angle/scaled_angle.h"

namespace brasswick {
namespace {

__extension__ using Unsigned128 = unsigned __int128;

// This is 10^20 units, far below the 128-bit limit, which leaves room for the later
// multiplications by powers of ten.
constexpr Unsigned128 kMostUnits = static_cast<Unsigned128>(100'000'000'000'000'000ULL) * 1000;

Unsigned128 tenTo(int power) {
  Unsigned128 ten = 1;
  for (int i = 0; i < power; ++i) ten *= 10;
  return ten;
}

Unsigned128 magnitude(Integer128 units) {
  return units < 0 ? static_cast<Unsigned128>(-units) : static_cast<Unsigned128>(units);
}

std::string digitsOf(Unsigned128 value) {
  // A 128-bit value has at most 39 digits, so the buffer holds it.
  char reversed[48];
  int count = 0;
  // The body runs before the test so that zero gives "0" and not an empty text.
  do {
    reversed[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::string text(static_cast<std::size_t>(count), '0');
  for (int i = 0; i < count; ++i) text[static_cast<std::size_t>(i)] = reversed[count - 1 - i];
  return text;
}

// An octant angle of `units` units of 10^-scale minutes (at most 2700
// minutes, so below 2^63 units).
OctantAngle octantOf(Unsigned128 units, int scale, bool swapped) {
  OctantAngle octant;
  octant.units = static_cast<std::uint64_t>(units);
  octant.scale = scale;
  octant.swapped = swapped;
  octant.approximation =
      static_cast<long double>(octant.units) / static_cast<long double>(tenTo(scale));
  return octant;
}

OctantAngle octantOfRightAngle(Unsigned128 units, Unsigned128 rightAngle, int scale) {
  // The right angle is an even count of units at any scale, so its half is exact; 45 degrees
  // itself stays unswapped, as in the decimal form.
  return units <= rightAngle / 2 ? octantOf(units, scale, false)
                                 : octantOf(rightAngle - units, scale, true);
}

}  // namespace

std::optional<ScaledAngle> scaledAngle(const Decimal& minutes, int scale) {
  if (minutes.isZero()) return ScaledAngle{0, scale};
  // Refuses digits finer than one unit, and sizes that could overflow the multiplications below;
  // this has to precede them. The exact limit is tested afterwards on the finished count.
  if (minutes.exponent < -scale || minutes.magnitudeExponent() + scale > 20) return std::nullopt;
  Unsigned128 units = 0;
  for (const char c : minutes.digits) units = units * 10 + static_cast<unsigned>(c - '0');
  // The exponent test above keeps this power from being negative: 30.5 at scale 1 has digits 305
  // and exponent -1, so it is multiplied by 1 and gives 305 units.
  units *= tenTo(static_cast<int>(minutes.exponent + scale));
  if (units >= kMostUnits) return std::nullopt;
  const auto value = static_cast<Integer128>(units);
  return ScaledAngle{minutes.negative ? -value : value, scale};
}

ScaledAngle stepsOn(const ScaledAngle& from, const ScaledAngle& step, long n) {
  // Multiplying the step by n, instead of adding row after row, lets a row be reached directly,
  // and integers keep it exact.
  return {from.units + step.units * n, from.scale};
}

bool isNegative(const ScaledAngle& angle) { return angle.units < 0; }

ReducedAngle reduced(const ScaledAngle& angle) {
  const Unsigned128 unit = tenTo(angle.scale);
  const Unsigned128 circle = kMinutesPerCircle * unit;
  const Unsigned128 rightAngle = circle / 4;
  const Unsigned128 a = magnitude(angle.units) % circle;
  const Unsigned128 h = a <= circle / 2 ? a : circle - a;
  const Unsigned128 q = h <= rightAngle ? h : circle / 2 - h;
  // h / 2 exactly: an odd count of units halves one place lower.
  const bool odd = h % 2 != 0;
  // At scale 1, h = 36005 units (3600.5 minutes) is odd, so half is 180025 at scale 2, or 1800.25
  // minutes.
  const Unsigned128 half = odd ? h * 5 : h / 2;
  const int halfScale = odd ? angle.scale + 1 : angle.scale;
  // The right angle must be in the same units as `half`, so it takes the same factor of ten.
  const Unsigned128 halfRightAngle = odd ? rightAngle * 10 : rightAngle;

  const bool onAxis = a == 0 || a == circle / 2;
  const bool sineNegative = !onAxis && ((a > circle / 2) != isNegative(angle));
  const bool cosineNegative = a > rightAngle && a < 3 * rightAngle;
  return {octantOfRightAngle(q, rightAngle, angle.scale),
          octantOfRightAngle(half, halfRightAngle, halfScale), sineNegative, cosineNegative};
}

DegreesAndMinutes degreesAndMinutes(const ScaledAngle& angle, int decimals) {
  const Unsigned128 unit = tenTo(angle.scale);
  const Unsigned128 size = magnitude(angle.units);
  const Unsigned128 wholeMinutes = size / unit;
  const Unsigned128 fraction = size % unit;
  Unsigned128 shown = 0;
  if (decimals >= angle.scale) {
    // There are no digits to drop here, so the fraction is padded with zeros and needs no
    // rounding.
    shown = fraction * tenTo(decimals - angle.scale);
  } else {
    const Unsigned128 dropped = tenTo(angle.scale - decimals);
    // Doubling the remainder compares it with one half in integers; the sum may reach a full
    // minute, which the carry below passes on.
    shown = fraction / dropped + (2 * (fraction % dropped) >= dropped ? 1 : 0);
  }
  const Unsigned128 shownUnit = tenTo(decimals);
  Unsigned128 units = wholeMinutes % 60 * shownUnit + shown;
  Unsigned128 degrees = wholeMinutes / 60;
  if (units >= 60 * shownUnit) {
    units -= 60 * shownUnit;
    ++degrees;
  }
  return {makeDecimal(false, digitsOf(degrees), 0), static_cast<std::int64_t>(units)};
}

// Gives digits without sign or decimal point. The scaled product must fit 128 bits, which holds
// for sizes below 10^20 units with up to 18 places.
std::string degreeUnits(const ScaledAngle& angle, int places) {
  const Unsigned128 scaled = magnitude(angle.units) * tenTo(places);
  const Unsigned128 divisor = 60 * tenTo(angle.scale);
  const Unsigned128 rest = scaled % divisor;
  // For 100 minutes at scale 0 and 2 places, 10000 / 60 is 166 with rest 40, and 80 >= 60 rounds
  // it to "167".
  return digitsOf(scaled / divisor + (2 * rest >= divisor ? 1 : 0));
}

}  // namespace brasswick
