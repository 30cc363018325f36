// An angle held exactly as typed, in minutes of arc, and the exact
// reductions the functions of navigation are taken from: no digit of the
// angle is lost, however long or large, so the distance to the nearest
// quadrant angle keeps all its digits.
#pragma once

#include <cstdint>

#include "numeric/decimal.h"

namespace brasswick {

inline constexpr std::int64_t kMinutesPerCircle = 21600;

// degrees * 60 + minutes, exactly: each keeps its own sign (-30 degrees 30
// minutes is -29.5 degrees).
Decimal angleInMinutes(const Decimal& degrees, const Decimal& minutes);

// An angle's sign and its magnitude reduced modulo a whole circle.
struct CircleAngle {
  bool negative = false;
  Decimal minutes;  // 0 up to below 21600
};
CircleAngle onTheCircle(const Decimal& minutes);

// Whether the angle is a whole multiple of 90 degrees.
bool isQuadrantAngle(const Decimal& minutes);

// The magnitude of the angle moved 0.1 minute inside a multiple of 90
// degrees it lies on: 0 up to 0.1', any other down by 0.1' (90 degrees gives
// 89 degrees 59.9'); every other angle's magnitude as it is.
Decimal offQuadrantAngle(const Decimal& minutes);

// An angle of at most 45 degrees whose sine or cosine gives a wanted one.
// Held as a decimal, or as whole units of 10^-scale minutes (a table's
// rows), whose decimal is made only when MPFR needs it.
struct OctantAngle {
  Decimal minutes;                // 0 to 2700, unless held in units
  std::uint64_t units = 0;        // with `scale` > 0 or units: minutes * 10^scale
  int scale = -1;                 // -1: held in `minutes`
  bool swapped = false;           // the wanted sine is this angle's cosine, and back
  long double approximation = 0;  // of the angle, within a unit of its last place

  bool isZero() const { return scale < 0 ? minutes.isZero() : units == 0; }
  Decimal exact() const;
};

// What the seven functions of an angle on the circle are taken from: the
// angle reduced to the first quadrant, and half the angle reduced to 0..180
// degrees (the square of whose sine is the haversine), each as an octant;
// and the signs of the sine and the cosine there (the sine's is the sign of
// the angle from 180 to 360 degrees, the other way for a negative angle).
struct ReducedAngle {
  OctantAngle quadrant;
  OctantAngle halfAngle;
  bool sineNegative = false;
  bool cosineNegative = false;
};
ReducedAngle reduced(const CircleAngle& angle);

// |minutes| as whole degrees and tenths of a minute, halves up (59.95'
// carries into the next degree), or to 10^-decimals of a minute.
struct DegreesAndMinutes {
  Decimal wholeDegrees;
  std::int64_t minuteUnits = 0;  // of 10^-decimals minutes, below 60 minutes
};
DegreesAndMinutes degreesAndMinutes(const Decimal& minutes, int decimals);

// minutes / 60 as a long double, for working that takes an angle in
// degrees.
long double degreesNear(const Decimal& minutes);

// minutes / 60, the angle in decimal degrees, rounded to `places` decimals
// (halves up, the sign kept).
Decimal degreesOf(const Decimal& minutes, int places);

}  // namespace brasswick
