/*
 * Works a sight, or a great-circle track with the same lines, in two ways: through table values as
 * a navigator would write them, and straight through in long double. The table way carries angles
 * as whole tenths of a minute. workAltitude gives an altitude in the unit that workAzimuth takes,
 * and the straight way does both steps in one call. Both ways ask undefinedAt first and meridianZ
 * second, so the divisions by cosines are reached only off the meridian and away from the poles.
 */
#include "forms/working.h"

#include <cmath>

#include "forms/sphere.h"
#include "numeric/correct_rounding.h"

namespace brasswick {
namespace {

constexpr long kRightAngle = 90 * kTenthsPerDegree;

// An angle of 0 to 180 degrees that has this haversine, or 0 for a
// logarithm of minus infinity.
long angleOfLogarithm(const TableNumber& tabularLogarithm) {
  // Minus infinity stands for haversine 0, so the angle is 0 and no power is taken.
  if (tabularLogarithm.infinity < 0) return 0;
  // A tabular logarithm carries 10 too much: 9.69897 becomes -0.30103, the haversine 0.5, the
  // angle 90 degrees.
  return haversineAngle(std::pow(10.0L, lessTen(tabularLogarithm).value()));
}

long double haversineOf(long double degrees) {
  const long double half = std::sin(radians(degrees) / 2);
  return half * half;
}

// The angle of 0 to 180 degrees of a haversine, which rounding may have put
// a little outside 0 to 1.
long double arcHaversine(long double haversine) {
  // Without the clamp a hair below 0 or above 1 would give a NaN from the root or the arc sine.
  const long double h = haversine < 0 ? 0 : haversine > 1 ? 1 : haversine;
  return degreesOf(2 * std::asin(std::sqrt(h)));
}

}  // namespace

FormAngle formAngle(long double degrees) {
  return {degrees, std::lround(static_cast<double>(degrees * kTenthsPerDegree))};
}

FormAngle formAngle(const Decimal& minutes) {
  const WholeDigits tenths = roundedAt(minutes, 1);
  long units = 0;
  // The digits are gathered without a sign, which the return puts back.
  for (const char c : tenths.text()) units = units * 10 + (c - '0');
  return {approximate(minutes) / 60, tenths.negative ? -units : units};
}

Naming namingOf(long double a, long double b) {
  if (a == 0 || b == 0) return Naming::kNeither;
  return (a > 0) == (b > 0) ? Naming::kSame : Naming::kContrary;
}

AltitudeWorking workAltitude(long latitude, long declination, long hourAngle, int places) {
  AltitudeWorking w;
  w.logHavHourAngle = tableLogarithm(TrigFunction::kHaversine, hourAngle, places);
  w.logCosLatitude = tableLogarithm(TrigFunction::kCosine, latitude, places);
  w.logCosDeclination = tableLogarithm(TrigFunction::kCosine, declination, places);
  // Each of the three logarithms carries 10, so their sum carries 30; two tens come off and one
  // stays, as in 9.0 + 9.9 + 9.8 = 28.7, written 8.7.
  w.logHavTheta =
      lessTen(lessTen(sum(sum(w.logHavHourAngle, w.logCosLatitude), w.logCosDeclination)));
  w.natHavTheta = naturalOfLogarithm(w.logHavTheta);
  w.naming = namingOf(latitude, declination);
  // Signed angles make one subtraction serve both cases: 40 and 20 north give 20 degrees, 40 north
  // and 20 south give 60.
  w.latitudeDeclination = std::labs(latitude - declination);
  w.natHavLatitudeDeclination = tableHaversine(w.latitudeDeclination, places);
  w.natHavZenithDistance = sum(w.natHavTheta, w.natHavLatitudeDeclination);
  w.pastOne = w.natHavZenithDistance.value() > 1;
  w.zenithDistance = haversineAngle(w.natHavZenithDistance.value());
  w.altitude = kRightAngle - w.zenithDistance;
  return w;
}

Undefined undefinedAt(long double latitude, long double declination, long double hourAngle) {
  // The pole is tested first, so a body at the zenith of a pole counts as kPole. The comparisons
  // are exact: the lower meridian has to come in as 180, not -180.
  if (std::fabs(latitude) == 90) return Undefined::kPole;
  if (hourAngle == 0 && latitude == declination) return Undefined::kZenith;
  if (hourAngle == 180 && latitude == -declination) return Undefined::kNadir;
  return Undefined::kNone;
}

// Call undefinedAt first: at the zenith or nadir the comparisons tie and would fall to 180.
long double meridianZ(long double latitude, long double declination, long double hourAngle) {
  // Across the pole at the lower meridian: north when the way over the
  // north pole, 180 degrees - L - d, is the shorter.
  if (hourAngle == 0) return declination > latitude ? 0 : 180;
  if (hourAngle == 180) return latitude + declination > 0 ? 0 : 180;
  return -1;
}

AzimuthWorking workAzimuth(long latitude, long declination, long hourAngle, long altitude,
                           int places) {
  AzimuthWorking w;
  const long double l = degreesOfTenths(latitude);
  const long double d = degreesOfTenths(declination);
  const long double t = degreesOfTenths(hourAngle);
  w.undefined = undefinedAt(l, d, t);
  if (w.undefined != Undefined::kNone) return w;
  if (const long double z = meridianZ(l, d, t); z >= 0) {
    w.byRule = true;
    w.z = std::lround(static_cast<double>(z)) * kTenthsPerDegree;
    return w;
  }
  // The secant of 90 degrees has no finite value. Rounding to the tables' places can bring the
  // altitude here though the inputs do not coincide.
  if (std::labs(altitude) == kRightAngle) {
    w.undefined = Undefined::kUnresolved;
    return w;
  }
  w.polarDistance = kRightAngle - declination;
  w.natHavPolarDistance = tableHaversine(w.polarDistance, places);
  w.latitudeLessAltitude = latitude - altitude;
  w.natHavLatitudeLessAltitude = tableHaversine(w.latitudeLessAltitude, places);
  w.difference = w.natHavPolarDistance;
  // Both haversines were looked up to the same number of places, so their units subtract directly.
  w.difference.units -= w.natHavLatitudeLessAltitude.units;
  w.belowZero = w.difference.units < 0;
  w.logDifference = logarithmOfNatural(w.difference);
  w.logSecLatitude = tableLogarithm(TrigFunction::kSecant, latitude, places);
  w.logSecAltitude = tableLogarithm(TrigFunction::kSecant, altitude, places);
  w.logHavZ = lessTen(lessTen(sum(sum(w.logDifference, w.logSecLatitude), w.logSecAltitude)));
  // With the ten taken off, a logarithm above 0 means a haversine above 1. An infinite one is
  // excluded first.
  w.pastOne = w.logHavZ.infinity == 0 && lessTen(w.logHavZ).units > 0;
  w.z = angleOfLogarithm(w.logHavZ);
  return w;
}

StraightThrough workStraight(long double latitude, long double declination, long double hourAngle) {
  StraightThrough s;
  const long double havZenithDistance =
      haversineOf(hourAngle) * std::cos(radians(latitude)) * std::cos(radians(declination)) +
      haversineOf(latitude - declination);
  s.zenithDistance = arcHaversine(havZenithDistance);
  s.undefined = undefinedAt(latitude, declination, hourAngle);
  // At these two points the distance is known exactly, so it replaces what rounding left in the
  // sum.
  if (s.undefined == Undefined::kZenith) s.zenithDistance = 0;
  if (s.undefined == Undefined::kNadir) s.zenithDistance = 180;
  s.altitude = 90 - s.zenithDistance;
  // At a pole the distance and altitude still hold; only z is left unworked.
  if (s.undefined != Undefined::kNone) return s;
  if (const long double z = meridianZ(latitude, declination, hourAngle); z >= 0) {
    s.z = z;
  } else if (havZenithDistance <= 0 || havZenithDistance >= 1) {
    // Inputs a few units of the last place apart: as good as the zenith.
    s.undefined = havZenithDistance <= 0 ? Undefined::kZenith : Undefined::kNadir;
  } else {
    // On the equator with declination 0 and hour angle 90, the altitude is 0 and this is (0.5 - 0)
    // / 1, so Z is 90. The haversine is the same for an hour angle and its negative, so Z does not
    // tell east from west.
    const long double havZ = (haversineOf(90 - declination) - haversineOf(latitude - s.altitude)) /
                             (std::cos(radians(latitude)) * std::cos(radians(s.altitude)));
    s.z = arcHaversine(havZ);
  }
  return s;
}

}  // namespace brasswick
