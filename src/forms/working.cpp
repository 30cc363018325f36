/*
 * Works the haversine formulas for altitude and azimuth in two ways. workAltitude and workAzimuth
 * feed each written figure, already rounded to the table's places, into the next line, so the
 * rounding carries on as it does on paper. workStraight keeps long double throughout and takes no
 * figure from them. The azimuth depends on the altitude in both: workAzimuth is given it, and
 * workStraight finds it first.
 */
#include "forms/working.h"

#include <cmath>
#include <numbers>

namespace brasswick {
namespace {

constexpr long kRightAngle = 90 * kTenthsPerDegree;

// An angle of 0 to 180 degrees that has this haversine, or 0 for a
// logarithm of minus infinity.
long angleOfLogarithm(const TableNumber& tabularLogarithm) {
  if (tabularLogarithm.infinity < 0) return 0;
  // The tabular logarithm loses its ten to become the true one: 9.69897 gives -0.30103, the
  // haversine 0.5 and so 90 degrees.
  return haversineAngle(std::pow(10.0L, lessTen(tabularLogarithm).value()));
}

long double radians(long double degrees) {
  return degrees * (std::numbers::pi_v<long double> / 180);
}

long double degreesOf(long double radians) {
  return radians * (180 / std::numbers::pi_v<long double>);
}

long double haversineOf(long double degrees) {
  const long double half = std::sin(radians(degrees) / 2);
  return half * half;
}

// The angle of 0 to 180 degrees of a haversine, which rounding may have put
// a little outside 0 to 1.
long double arcHaversine(long double haversine) {
  // Without the limits a rounding error below 0 would reach the square root, or one above 1 the
  // arc sine, and the angle would be no number.
  const long double h = haversine < 0 ? 0 : haversine > 1 ? 1 : haversine;
  return degreesOf(2 * std::asin(std::sqrt(h)));
}

}  // namespace

FormAngle formAngle(long double degrees) {
  // Half a degree becomes 300 tenths; a value midway between two tenths goes away from zero.
  return {degrees, std::lround(static_cast<double>(degrees * kTenthsPerDegree))};
}

AltitudeWorking workAltitude(long latitude, long declination, long hourAngle, int places) {
  AltitudeWorking w;
  w.logHavHourAngle = tableLogarithm(TrigFunction::kHaversine, hourAngle, places);
  w.logCosLatitude = tableLogarithm(TrigFunction::kCosine, latitude, places);
  w.logCosDeclination = tableLogarithm(TrigFunction::kCosine, declination, places);
  // Each tabular logarithm carries a ten, so the sum of three is twenty too high for one in that
  // notation. Three times 9.69897 makes 29.09691, and 9.09691 remains, the logarithm of 0.125.
  w.logHavTheta =
      lessTen(lessTen(sum(sum(w.logHavHourAngle, w.logCosLatitude), w.logCosDeclination)));
  w.natHavTheta = naturalOfLogarithm(w.logHavTheta);
  w.sameName = (latitude >= 0) == (declination >= 0) || latitude == 0 || declination == 0;
  // With signed angles one subtraction serves both cases: 40 north and 20 north give 20 degrees,
  // 40 north and 20 south give 60.
  w.latitudeDeclination = std::labs(latitude - declination);
  w.natHavLatitudeDeclination = tableHaversine(w.latitudeDeclination, places);
  w.natHavZenithDistance = sum(w.natHavTheta, w.natHavLatitudeDeclination);
  w.zenithDistance = haversineAngle(w.natHavZenithDistance.value());
  w.altitude = kRightAngle - w.zenithDistance;
  return w;
}

AzimuthWorking workAzimuth(long latitude, long declination, long altitude, int places) {
  AzimuthWorking w;
  // The secant of the latitude is infinite here, and that of the altitude in the next test. The
  // pole is tested first, so it is the reason given when both hold.
  if (std::labs(latitude) == kRightAngle) {
    w.undefined = Undefined::kPole;
    return w;
  }
  if (std::labs(altitude) == kRightAngle) {
    w.undefined = Undefined::kZenith;
    return w;
  }
  w.polarDistance = kRightAngle - declination;
  w.natHavPolarDistance = tableHaversine(w.polarDistance, places);
  w.latitudeLessAltitude = latitude - altitude;
  w.natHavLatitudeLessAltitude = tableHaversine(w.latitudeLessAltitude, places);
  w.difference = w.natHavPolarDistance;
  w.difference.units -= w.natHavLatitudeLessAltitude.units;
  // Two haversines rounded apart can cross when their true difference is next to nothing, and a
  // negative number has no logarithm. At 0 the logarithm is minus infinity, which angleOfLogarithm
  // turns into a Z of 0.
  if (w.difference.units < 0) w.difference.units = 0;
  w.logDifference = logarithmOfNatural(w.difference);
  w.logSecLatitude = tableLogarithm(TrigFunction::kSecant, latitude, places);
  w.logSecAltitude = tableLogarithm(TrigFunction::kSecant, altitude, places);
  w.logHavZ = lessTen(lessTen(sum(sum(w.logDifference, w.logSecLatitude), w.logSecAltitude)));
  w.z = angleOfLogarithm(w.logHavZ);
  return w;
}

StraightThrough workStraight(long double latitude, long double declination, long double hourAngle) {
  StraightThrough s;
  const long double havZenithDistance =
      haversineOf(hourAngle) * std::cos(radians(latitude)) * std::cos(radians(declination)) +
      haversineOf(latitude - declination);
  s.zenithDistance = arcHaversine(havZenithDistance);
  s.altitude = 90 - s.zenithDistance;
  if (std::fabs(latitude) == 90) {
    s.undefined = Undefined::kPole;
  } else if (havZenithDistance <= 0 || havZenithDistance >= 1) {
    // The altitude is then 90 or -90, and its cosine, a divisor of the azimuth formula, vanishes.
    // The limits are inclusive because rounding may carry the haversine past them.
    s.undefined = Undefined::kZenith;
  } else {
    const long double havZ = (haversineOf(90 - declination) - haversineOf(latitude - s.altitude)) /
                             (std::cos(radians(latitude)) * std::cos(radians(s.altitude)));
    s.z = arcHaversine(havZ);
  }
  return s;
}

}  // namespace brasswick
