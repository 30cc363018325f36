/*
 * Compares a form's rounded results with the straight-through ones, altitude in minutes and
 * direction in degrees, and works out separately how far table rounding alone can move an azimuth.
 */
#include "forms/agreement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forms/sphere.h"
#include "forms/table_values.h"

namespace brasswick {
namespace {

long double zOfHaversine(long double haversine) {
  // azimuthSpread passes h + off and h - off, which can leave the range 0 to 1; unclamped, the
  // root or the arcsine would then be NaN.
  const long double h = std::clamp(haversine, 0.0L, 1.0L);
  return 2 * std::asin(std::sqrt(h)) * (180 / std::numbers::pi_v<long double>);
}

}  // namespace

Agreement agreementOf(long formTenths, long double straightDegrees,
                      std::optional<long> formDirection,
                      std::optional<long double> straightDirection) {
  Agreement a;
  a.minutes = static_cast<long double>(formTenths) / 10 - straightDegrees * 60;
  if (formDirection && straightDirection) {
    // fmod leaves d strictly within 360 either way, so one turn is enough: 359.75 less 0.25 is
    // 359.5, which becomes -0.5.
    long double d = std::fmod(
        static_cast<long double>(*formDirection) / kTenthsPerDegree - *straightDirection, 360.0L);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    a.degrees = d;
  }
  a.apart = std::fabs(a.minutes) > kAltitudeTolerance ||
            (a.degrees && std::fabs(*a.degrees) > kDirectionTolerance);
  return a;
}

long double azimuthSpread(long double latitude, long double altitude, long double z, int places) {
  const long double unit = std::pow(10.0L, -places);
  const long double secants = 1 / (std::cos(radians(latitude)) * std::cos(radians(altitude)));
  const long double h = std::pow(std::sin(radians(z) / 2), 2);
  // Two natural haversines and three logarithms, each half a unit off.
  const long double off = std::fabs(secants) * unit + 3 * 1.1513L * unit * h;
  // The arcsine is not linear, so the two sides differ; the larger counts.
  return std::max(zOfHaversine(h + off) - z, z - zOfHaversine(h - off));
}

}  // namespace brasswick
