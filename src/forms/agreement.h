// How far a form's results lie from the straight-through line's, and how
// far the rounding of the tables alone can move an azimuth: what the notes
// under a form say.
#pragma once

#include <optional>

namespace brasswick {

// The most the form and the straight-through line differ by before the
// form says so: in altitude or distance (minutes of arc, nautical miles)
// and in azimuth or course (degrees).
inline constexpr long double kAltitudeTolerance = 0.5;
inline constexpr long double kDirectionTolerance = 0.5;

struct Agreement {
  long double minutes = 0;             // form less straight through, in minutes of arc
  std::optional<long double> degrees;  // the same for the direction, the short way round
  bool apart = false;                  // beyond either tolerance
};

// `formTenths` the form's altitude (or distance) in tenths of a minute,
// `straightDegrees` the straight-through one; the directions in tenths of a
// minute and degrees, when both have one.
Agreement agreementOf(long formTenths, long double straightDegrees,
                      std::optional<long> formDirection,
                      std::optional<long double> straightDirection);

// How far, in degrees, Z can move for the rounding of tables to `places`
// in its working at latitude `latitude` and altitude `altitude` (degrees),
// Z being `z` degrees: the written haversines are off by half a unit of the
// last place each, and sec L . sec Hc multiplies that.
long double azimuthSpread(long double latitude, long double altitude, long double z, int places);

// A spread beyond which the form says that the azimuth is ill-conditioned.
inline constexpr long double kIllConditioned = 0.5;

}  // namespace brasswick
