// The working of the cosine-haversine formula and of the azimuth by
// haversines, line by line as the tables give it: each value looked up from
// the angle written above it, each sum the sum of the lines above it, each
// angle looked up from the value written. A great-circle track is worked
// with the same lines. Angles are signed: north and east positive.
#pragma once

#include "forms/table_values.h"

namespace brasswick {

// An angle as it was given, and to the tenth of a minute, as a table is
// entered with it.
struct FormAngle {
  long double degrees = 0;
  long tenths = 0;
};
FormAngle formAngle(long double degrees);

// hav ZD = hav LHA . cos L . cos d + hav (L ~ d), by logarithms.
struct AltitudeWorking {
  TableNumber logHavHourAngle;
  TableNumber logCosLatitude;
  TableNumber logCosDeclination;
  TableNumber logHavTheta;  // the three above, tens dropped
  TableNumber natHavTheta;
  bool sameName = true;          // L and d of one sign (or either 0)
  long latitudeDeclination = 0;  // L ~ d: their difference, or their sum
  TableNumber natHavLatitudeDeclination;
  TableNumber natHavZenithDistance;  // nat hav theta + nat hav (L ~ d)
  long zenithDistance = 0;
  long altitude = 0;  // 90 degrees - ZD: negative below the horizon
};
AltitudeWorking workAltitude(long latitude, long declination, long hourAngle, int places);

// Why an azimuth (or a course) has no value.
enum class Undefined { kNone, kPole, kZenith, kCoincident, kAntipodal };

// hav Z = [hav p - hav (L - Hc)] . sec L . sec Hc, by logarithms.
struct AzimuthWorking {
  Undefined undefined = Undefined::kNone;  // the lines below are then not worked
  long polarDistance = 0;                  // p = 90 degrees - d
  TableNumber natHavPolarDistance;
  long latitudeLessAltitude = 0;  // L - Hc
  TableNumber natHavLatitudeLessAltitude;
  TableNumber difference;  // nat hav p - nat hav (L - Hc), 0 at least
  TableNumber logDifference;
  TableNumber logSecLatitude;
  TableNumber logSecAltitude;
  TableNumber logHavZ;  // the three above, tens dropped
  long z = 0;           // 0 to 180 degrees from north
};
AzimuthWorking workAzimuth(long latitude, long declination, long altitude, int places);

// The same formulas straight through in long double, from the angles as
// given. Degrees.
struct StraightThrough {
  long double zenithDistance = 0;
  long double altitude = 0;
  Undefined undefined = Undefined::kNone;
  long double z = 0;
};
StraightThrough workStraight(long double latitude, long double declination, long double hourAngle);

}  // namespace brasswick
