// A sight reduced by haversines: the computed altitude Hc and the true
// azimuth Zn of a body from the observer's latitude, the body's declination
// and its local hour angle, worked as the tables give them and straight
// through, and the intercept from an observed altitude.
#pragma once

#include <optional>

#include "forms/agreement.h"
#include "forms/altitude_corrections.h"
#include "forms/working.h"

namespace brasswick {

struct SightRequest {
  FormAngle latitude;     // north positive, -90 to 90
  FormAngle declination;  // north positive, -90 to 90
  FormAngle hourAngle;    // LHA, westward from the meridian, 0 to below 360
  // With LHA from GHA and the longitude: both, as the form writes them
  // above the working.
  std::optional<FormAngle> greenwichHourAngle;
  std::optional<FormAngle> longitude;  // east positive
  std::optional<FormAngle> observed;   // Ho
  // Or the sextant altitude and its corrections, which give Ho.
  std::optional<SextantRequest> sextant;
  int places = 5;
};

// LHA = GHA + longitude (east positive), reduced to 0 to below 360 degrees;
// its tenths are the sum of theirs, as a navigator adds the written lines.
FormAngle localHourAngle(const FormAngle& greenwichHourAngle, const FormAngle& longitude);

// How Zn follows from Z: Z itself for a body east of the meridian (LHA above
// 180 degrees), 360 degrees - Z for one west of it (LHA below 180), and on
// the meridian (LHA 0 or 180) Z, which is then 0 or 180 degrees by the rule.
enum class AzimuthRule { kEast, kWest, kMeridian };
AzimuthRule azimuthRule(long double hourAngle);
// Zn from Z by the rule, 0 to below 360 degrees; in tenths of a minute and
// in degrees.
long trueAzimuth(long z, AzimuthRule rule);
long double trueAzimuth(long double z, AzimuthRule rule);

struct SightForm {
  SightRequest request;  // with Ho from the corrections, when Hs was given
  std::optional<AltitudeCorrections> corrections;
  AltitudeWorking altitude;
  AzimuthWorking azimuth;
  AzimuthRule rule = AzimuthRule::kEast;
  long zn = 0;  // from the tables
  StraightThrough straight;
  long double straightZn = 0;
  // Ho - Hc in tenths of a minute (tenths of a nautical mile), with Hc from
  // the tables, and in minutes with Hc straight through.
  std::optional<long> intercept;
  std::optional<long double> straightIntercept;
  // How far the form lies from the straight-through line, and how far the
  // rounding of the tables can move its Z (0 when Z is not worked).
  Agreement agreement;
  long double azimuthSpread = 0;
};
SightForm reduceSight(const SightRequest& request);

}  // namespace brasswick
