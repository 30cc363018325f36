// An angle held exactly enough for the functions of navigation near every
// quadrant angle: whole minutes of arc and the fraction of a minute above
// them. Subtracting it from a multiple of 90 degrees is exact in the whole
// minutes, and the fraction loses at most a unit of its last bit, so the
// distance to the nearest quadrant angle keeps all its digits.
#pragma once

namespace brasswick {

struct ArcMinutes {
  long double whole = 0;  // a whole number of minutes, of either sign
  // Added to `whole`: from 0 up to below 1, or above -1 and below 0 where
  // the angle lies closer below the whole minute than a long double fraction
  // above the minute before could hold, or after a subtraction.
  long double fraction = 0;

  long double total() const { return whole + fraction; }
  long double degrees() const { return whole / 60 + fraction / 60; }
  bool negative() const { return whole < 0 || (whole == 0 && fraction < 0); }
};

// Whole degrees or minutes from this magnitude on are reduced modulo 360
// degrees before they are held in minutes, so that they stay exact.
inline constexpr long double kReducedFrom = 0x1p56L;

// degrees * 60 + minutes, each to all the digits it has: the two keep their
// own signs (-30 degrees 30 minutes is -29.5 degrees).
ArcMinutes angleInMinutes(long double degrees, long double minutes);

// `angle` moved by whole + fraction minutes (both whole minutes and the
// fraction of a minute of a step, each of either sign).
ArcMinutes movedBy(ArcMinutes angle, long double whole, long double fraction);

// The angle without its sign.
ArcMinutes magnitudeOf(ArcMinutes angle);

// An angle of 0 or above that is a multiple of 90 degrees moved 0.1 minute
// inside it: 0 up to 0.1', any other down by 0.1' (90 degrees gives
// 89 degrees 59.9'); every other angle as it is.
ArcMinutes offQuadrantAngle(ArcMinutes angle);

// The angle a page is made for: the magnitude of degrees plus minutes, off
// the quadrant angles.
ArcMinutes pageAngle(long double degrees, long double minutes);

// The sine and cosine of the angle (0 or above) reduced to the first
// quadrant, and the sine of half the angle reduced to 0..180 degrees (whose
// square is the haversine). Each is computed from an angle of at most 45
// degrees in radians, made with a pi of 64 bits.
struct QuadrantValues {
  long double sine = 0;
  long double cosine = 0;
  long double halfSine = 0;
};
QuadrantValues quadrantValues(ArcMinutes angle);

// The angle (0 or above) reduced to 0 up to below 360 degrees (or to just
// below 360 degrees, held as 360 less a fraction).
ArcMinutes withinCircle(ArcMinutes angle);

}  // namespace brasswick
