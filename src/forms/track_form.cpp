/*
 * Treats a passage as a sight: the first latitude stands for the observer's, the second for the
 * declination, and the size of the longitude difference for the hour angle. The altitude routines
 * then give the distance as a zenith distance, and the angle Z becomes a course once the sign of
 * the difference is applied.
 */
#include "forms/track_form.h"

#include <cmath>

namespace brasswick {
namespace {

constexpr long kHalfCircle = kTenthsPerCircle / 2;

}  // namespace

FormAngle longitudeDifference(const FormAngle& from, const FormAngle& to) {
  // From 170 to -170 the plain difference is -340, which becomes 20 eastward; exactly half a
  // circle always comes out as +180.
  long double degrees = std::fmod(to.degrees - from.degrees, 360.0L);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  long tenths = (to.tenths - from.tenths) % kTenthsPerCircle;
  if (tenths > kHalfCircle) tenths -= kTenthsPerCircle;
  if (tenths <= -kHalfCircle) tenths += kTenthsPerCircle;
  return {degrees, tenths};
}

long courseOf(long z, long longitudeDifference) {
  if (longitudeDifference > 0 && longitudeDifference < kHalfCircle) return z;
  // West of the start the angle is mirrored. A z of 0 or 180 degrees is its own mirror, so a
  // meridian needs no case here.
  return (kTenthsPerCircle - z) % kTenthsPerCircle;
}

long double courseOf(long double z, long double longitudeDifference) {
  if (longitudeDifference > 0 && longitudeDifference < 180) return z;
  return z > 0 && z < 180 ? 360 - z : z;
}

TrackForm workTrack(const TrackRequest& request) {
  TrackForm form;
  form.request = request;
  form.difference = longitudeDifference(request.fromLongitude, request.toLongitude);
  const long from = request.fromLatitude.tenths;
  const long to = request.toLatitude.tenths;
  // The triangle takes only the size; courseOf needs the sign, so form.difference keeps it.
  const long dlo = std::labs(form.difference.tenths);
  form.distance = workAltitude(from, to, dlo, request.places);
  form.azimuth = workAzimuth(from, to, dlo, form.distance.altitude, request.places);
  form.course = courseOf(form.azimuth.z, form.difference.tenths);

  form.straight = workStraight(request.fromLatitude.degrees, request.toLatitude.degrees,
                               std::fabs(form.difference.degrees));
  form.straightCourse = courseOf(form.straight.z, form.difference.degrees);

  const bool worked = form.azimuth.undefined == Undefined::kNone;
  const bool straightWorked = form.straight.undefined == Undefined::kNone;
  form.agreement = agreementOf(form.distance.zenithDistance, form.straight.zenithDistance,
                               worked ? std::optional<long>(form.course) : std::nullopt,
                               straightWorked ? std::optional(form.straightCourse) : std::nullopt);
  if (worked && !form.azimuth.byRule) {
    form.azimuthSpread =
        azimuthSpread(request.fromLatitude.degrees, 90 - form.straight.zenithDistance,
                      static_cast<long double>(form.azimuth.z) / kTenthsPerDegree, request.places);
  }
  return form;
}

}  // namespace brasswick
