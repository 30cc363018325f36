// The working of the cosine-haversine formula and of the azimuth by
// haversines, line by line as the tables give it: each value looked up from
// the angle written above it, each sum the sum of the lines above it, each
// angle looked up from the value written. A great-circle track is worked
// with the same lines. Angles are signed: north and east positive.
#pragma once

#include "forms/table_values.h"
#include "numeric/decimal.h"

namespace brasswick {

// An angle as it was given, and to the tenth of a minute, as a table is
// entered with it.
struct FormAngle {
  long double degrees = 0;
  long tenths = 0;
};
FormAngle formAngle(long double degrees);
// The same of an angle in minutes exactly as typed: its tenths rounded from
// every digit, halves up.
FormAngle formAngle(const Decimal& minutes);

// What a navigator calls two latitudes (or a latitude and a declination):
// of the same name, of contrary names, or neither when one of them is 0.
enum class Naming { kSame, kContrary, kNeither };
Naming namingOf(long double a, long double b);

// hav ZD = hav LHA . cos L . cos d + hav (L ~ d), by logarithms.
struct AltitudeWorking {
  TableNumber logHavHourAngle;
  TableNumber logCosLatitude;
  TableNumber logCosDeclination;
  TableNumber logHavTheta;  // the three above, tens dropped
  TableNumber natHavTheta;
  Naming naming = Naming::kSame;
  long latitudeDeclination = 0;  // L ~ d: their difference, or their sum
  TableNumber natHavLatitudeDeclination;
  TableNumber natHavZenithDistance;  // nat hav theta + nat hav (L ~ d)
  bool pastOne = false;              // the sum went past 1: ZD is taken as 180 degrees
  long zenithDistance = 0;
  long altitude = 0;  // 90 degrees - ZD: negative below the horizon
};
AltitudeWorking workAltitude(long latitude, long declination, long hourAngle, int places);

// Why an azimuth (or a course) has no value: the observer at a pole, the
// body at the zenith or the nadir (for a track: the positions coincide or
// are antipodal), or, with inputs that are none of these, an altitude of
// 90 degrees by the tables, which their places cannot resolve.
enum class Undefined { kNone, kPole, kZenith, kNadir, kUnresolved };

// Why the azimuth of these inputs has no value, if it has none. Degrees.
Undefined undefinedAt(long double latitude, long double declination, long double hourAngle);

// Z on the meridian (hour angle 0 or 180 degrees), by the rule a navigator
// uses: 0 when the body bears north, 180 degrees when it bears south; or
// -1 off the meridian. Degrees.
long double meridianZ(long double latitude, long double declination, long double hourAngle);

// hav Z = [hav p - hav (L ~ Hc)] . sec L . sec Hc, by logarithms; p is
// measured from the north pole and Z from north.
struct AzimuthWorking {
  Undefined undefined = Undefined::kNone;  // the lines below are then not worked
  bool byRule = false;                     // on the meridian: Z by the rule, no lines
  long polarDistance = 0;                  // p = 90 degrees - d
  TableNumber natHavPolarDistance;
  long latitudeLessAltitude = 0;  // L - Hc, signed
  TableNumber natHavLatitudeLessAltitude;
  TableNumber difference;  // nat hav p - nat hav (L ~ Hc), as written
  bool belowZero = false;  // the difference is below 0: Z is taken as 0
  TableNumber logDifference;
  TableNumber logSecLatitude;
  TableNumber logSecAltitude;
  TableNumber logHavZ;   // the three above, tens dropped
  bool pastOne = false;  // hav Z by the sum is past 1: Z is taken as 180 degrees
  long z = 0;            // 0 to 180 degrees from north
};
AzimuthWorking workAzimuth(long latitude, long declination, long hourAngle, long altitude,
                           int places);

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
