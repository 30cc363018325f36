/*
 * Works one sight along two paths that never feed each other: whole tenths of a minute through the
 * tables, and degrees straight through. Each path gets its own altitude, azimuth and intercept,
 * and the two meet only at the end, where their agreement and the spread of the table azimuth are
 * judged.
 */
#include "forms/sight_form.h"

#include <cmath>

namespace brasswick {

FormAngle localHourAngle(const FormAngle& greenwichHourAngle, const FormAngle& longitude) {
  // The remainder keeps the sign of the sum: GHA 30 with longitude -50 gives -20, which becomes
  // 340.
  long double degrees = std::fmod(greenwichHourAngle.degrees + longitude.degrees, 360.0L);
  if (degrees < 0) degrees += 360;
  long tenths = (greenwichHourAngle.tenths + longitude.tenths) % kTenthsPerCircle;
  if (tenths < 0) tenths += kTenthsPerCircle;
  return {degrees, tenths};
}

AzimuthRule azimuthRule(long double hourAngle) {
  if (hourAngle == 0 || hourAngle == 180) return AzimuthRule::kMeridian;
  return hourAngle > 180 ? AzimuthRule::kEast : AzimuthRule::kWest;
}

long trueAzimuth(long z, AzimuthRule rule) {
  // The remainder turns a full circle back into 0 when z is 0.
  return rule == AzimuthRule::kWest ? (kTenthsPerCircle - z) % kTenthsPerCircle : z;
}

long double trueAzimuth(long double z, AzimuthRule rule) {
  return rule == AzimuthRule::kWest && z > 0 ? 360 - z : z;
}

SightForm reduceSight(const SightRequest& request) {
  SightForm form;
  form.request = request;
  if (request.sextant) {
    form.corrections = correctAltitude(*request.sextant);
    // An altitude worked from the sextant replaces any observed one in the form's copy of the
    // request, and must be in place before the intercepts are taken.
    form.request.observed =
        FormAngle{form.corrections->straightObserved, form.corrections->observed};
  }
  const long latitude = request.latitude.tenths;
  const long declination = request.declination.tenths;
  form.altitude = workAltitude(latitude, declination, request.hourAngle.tenths, request.places);
  form.azimuth = workAzimuth(latitude, declination, request.hourAngle.tenths,
                             form.altitude.altitude, request.places);
  // The table path takes its rule from the tenths, the other from the degrees, so very near the
  // meridian the two rules can differ.
  const long double hourAngle =
      static_cast<long double>(request.hourAngle.tenths) / kTenthsPerDegree;
  form.rule = azimuthRule(hourAngle);
  form.zn = trueAzimuth(form.azimuth.z, form.rule);

  form.straight = workStraight(request.latitude.degrees, request.declination.degrees,
                               request.hourAngle.degrees);
  form.straightZn = trueAzimuth(form.straight.z, azimuthRule(request.hourAngle.degrees));

  if (const auto& observed = form.request.observed) {
    // Positive when the observed altitude is the greater: 30.5 against 30.4 degrees gives 60
    // tenths here and 6 minutes below.
    form.intercept = observed->tenths - form.altitude.altitude;
    form.straightIntercept = (observed->degrees - form.straight.altitude) * 60;
  }

  const bool worked = form.azimuth.undefined == Undefined::kNone;
  const bool straightWorked = form.straight.undefined == Undefined::kNone;
  // An azimuth without a value is passed as absent, so that its placeholder is not compared.
  form.agreement = agreementOf(form.altitude.altitude, form.straight.altitude,
                               worked ? std::optional<long>(form.zn) : std::nullopt,
                               straightWorked ? std::optional(form.straightZn) : std::nullopt);
  if (worked && !form.azimuth.byRule) {
    form.azimuthSpread =
        azimuthSpread(request.latitude.degrees, form.straight.altitude,
                      static_cast<long double>(form.azimuth.z) / kTenthsPerDegree, request.places);
  }
  return form;
}

}  // namespace brasswick
