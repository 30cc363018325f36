#include "angle/arc_minutes.h"

#include <cmath>

namespace brasswick {
namespace {

constexpr long double kPiExtended = 3.14159265358979323846264338327950288L;
constexpr long double kMinutesPerRightAngle = 5400;
constexpr long double kMinutesPerCircle = 21600;

// Carries a fraction outside 0..1 into the whole minutes. A fraction just
// below 0 whose distance to 1 no long double holds stays as it is, below
// the next whole minute.
ArcMinutes normalized(long double whole, long double fraction) {
  const long double carry = std::floor(fraction);
  if (fraction - carry >= 1) return {whole + carry + 1, fraction - (carry + 1)};
  return {whole + carry, fraction - carry};
}

// `minutes` minus the angle; `minutes` whole. Exact: the fraction only
// changes its sign.
ArcMinutes subtractFrom(long double minutes, ArcMinutes a) {
  return {minutes - a.whole, -a.fraction};
}

// Whether the angle lies above `minutes` (whole), exactly: their total may
// round to it.
bool above(ArcMinutes a, long double minutes) {
  return a.whole > minutes || (a.whole == minutes && a.fraction > 0);
}

// A typed number of `unit` minutes as whole minutes and a fraction.
ArcMinutes splitMinutes(long double value, long double unit) {
  long double whole = std::trunc(value);
  const long double fraction = (value - whole) * unit;
  if (std::fabs(whole) >= kReducedFrom) whole = std::fmod(whole, kMinutesPerCircle / unit);
  return normalized(whole * unit, fraction);
}

// The sine and cosine of an angle from 0 to 90 degrees, from the octant
// angle of at most 45 degrees.
struct SineCosine {
  long double sine;
  long double cosine;
};
SineCosine sineCosine(ArcMinutes a) {
  const bool upperOctant = above(a, kMinutesPerRightAngle / 2);
  const ArcMinutes octant = upperOctant ? subtractFrom(kMinutesPerRightAngle, a) : a;
  const long double radians = octant.total() * (kPiExtended / 10800);
  const long double s = std::sin(radians);
  const long double c = std::cos(radians);
  return upperOctant ? SineCosine{c, s} : SineCosine{s, c};
}

}  // namespace

ArcMinutes angleInMinutes(long double degrees, long double minutes) {
  const ArcMinutes d = splitMinutes(degrees, 60);
  const ArcMinutes m = splitMinutes(minutes, 1);
  return normalized(d.whole + m.whole, d.fraction + m.fraction);
}

ArcMinutes movedBy(ArcMinutes angle, long double whole, long double fraction) {
  return normalized(angle.whole + whole, angle.fraction + fraction);
}

ArcMinutes magnitudeOf(ArcMinutes angle) {
  return angle.negative() ? normalized(-angle.whole, -angle.fraction) : angle;
}

ArcMinutes offQuadrantAngle(ArcMinutes angle) {
  if (angle.fraction != 0 || std::fmod(angle.whole, kMinutesPerRightAngle) != 0) return angle;
  if (angle.whole == 0) return {0, 0.1L};
  return {angle.whole - 1, 0.9L};
}

ArcMinutes pageAngle(long double degrees, long double minutes) {
  return offQuadrantAngle(magnitudeOf(angleInMinutes(degrees, minutes)));
}

ArcMinutes withinCircle(ArcMinutes angle) {
  const long double whole = std::fmod(angle.whole, kMinutesPerCircle);
  // Just below a whole circle is not just below 0.
  if (whole == 0 && angle.fraction < 0) return {kMinutesPerCircle, angle.fraction};
  return {whole, angle.fraction};
}

QuadrantValues quadrantValues(ArcMinutes angle) {
  const ArcMinutes a = withinCircle(angle);
  const long double half = kMinutesPerCircle / 2;
  // The haversine's angle, 0..180 degrees, and the quadrant angle.
  const ArcMinutes h = above(a, half) ? subtractFrom(kMinutesPerCircle, a) : a;
  const ArcMinutes q = above(h, kMinutesPerRightAngle) ? subtractFrom(half, h) : h;
  // Half of h, exactly: an odd whole minute passes a half into the fraction.
  const long double halfWhole = std::floor(h.whole / 2);
  const ArcMinutes halfH = {halfWhole, (h.fraction + (h.whole - 2 * halfWhole)) / 2};

  const SineCosine quadrant = sineCosine(q);
  return {quadrant.sine, quadrant.cosine, sineCosine(halfH).sine};
}

}  // namespace brasswick
