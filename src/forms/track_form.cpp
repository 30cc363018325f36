/*
 * Works a track along two lanes from one request: whole tenths of a minute through the tables, and
 * degrees in long double through workStraight. In both, the longitude difference loses its sign
 * before it enters the formulas, and courseOf uses that sign afterwards to lay Z off to the east
 * or the west.
 */
#include "forms/track_form.h"

#include <cmath>

namespace brasswick {
namespace {

constexpr long kHalfCircle = kTenthsPerCircle / 2;

// A point opposite the other and one that is the other have no course; the
// working of the altitude formula says so as a zenith at 90 or at -90.
Undefined trackUndefined(Undefined azimuth, long double zenithDistance) {
  if (azimuth != Undefined::kZenith) return azimuth;
  // A zenith case has its zenith distance at 0 or at 180, so 90 parts the two with room for
  // rounding.
  return zenithDistance < 90 ? Undefined::kCoincident : Undefined::kAntipodal;
}

}  // namespace

FormAngle longitudeDifference(const FormAngle& from, const FormAngle& to) {
  // fmod leaves less than one turn either way, so one correction is enough: from 170 to -170 gives
  // -340, then 20 east. A difference of -180 becomes 180, which gives the half circle a single
  // form.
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
  // The remainder turns a Z of 0 into a course of 0 instead of 360 degrees.
  return (kTenthsPerCircle - z) % kTenthsPerCircle;
}

long double courseOf(long double z, long double longitudeDifference) {
  if (longitudeDifference > 0 && longitudeDifference < 180) return z;
  return z > 0 ? 360 - z : 0;
}

TrackForm workTrack(const TrackRequest& request) {
  TrackForm form;
  form.request = request;
  form.difference = longitudeDifference(request.fromLongitude, request.toLongitude);
  const long from = request.fromLatitude.tenths;
  const long to = request.toLatitude.tenths;
  form.distance = workAltitude(from, to, std::labs(form.difference.tenths), request.places);
  // The azimuth needs the altitude just worked from the distance, so the distance comes first.
  form.azimuth = workAzimuth(from, to, form.distance.altitude, request.places);
  form.azimuth.undefined =
      trackUndefined(form.azimuth.undefined,
                     static_cast<long double>(form.distance.zenithDistance) / kTenthsPerDegree);
  // An undefined azimuth leaves Z at 0 and so the course at 0; only the undefined field tells it
  // from a course due north.
  form.course = courseOf(form.azimuth.z, form.difference.tenths);

  form.straight = workStraight(request.fromLatitude.degrees, request.toLatitude.degrees,
                               std::fabs(form.difference.degrees));
  form.straight.undefined = trackUndefined(form.straight.undefined, form.straight.zenithDistance);
  form.straightCourse = courseOf(form.straight.z, form.difference.degrees);
  return form;
}

}  // namespace brasswick
