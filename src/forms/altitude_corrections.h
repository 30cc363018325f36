// From the sextant altitude Hs to the observed altitude Ho, correction by
// correction as the nautical almanac gives them: the index correction, the
// dip of the horizon from the height of eye, refraction for the temperature
// and pressure, the semi-diameter of the limb observed and the parallax in
// altitude. Each correction is written to the tenth of a minute and the
// lines are added as written; the same straight through.
#pragma once

#include <optional>

#include "forms/working.h"

namespace brasswick {

// The limb brought to the horizon: the lower or the upper edge of the Sun or
// the Moon, or the centre (a star, a planet): no semi-diameter.
enum class Limb { kNone, kLower, kUpper, kCentre };

// A height of eye as given, in metres or in feet.
struct EyeHeight {
  long double value = 0;
  bool feet = false;
};

struct SextantRequest {
  FormAngle sextant;                           // Hs, 0 to 90 degrees
  std::optional<long double> indexCorrection;  // I, minutes, added (minus the index error)
  std::optional<EyeHeight> eye;                // no dip without it
  Limb limb = Limb::kNone;
  long double semiDiameter = 0;                   // SD, minutes, for the lower or upper limb
  std::optional<long double> horizontalParallax;  // HP, minutes
  long double temperature = 10;                   // degrees Celsius
  long double pressure = 1010;                    // hPa
};

// Below this apparent altitude (degrees) refraction is uncertain.
inline constexpr long double kLowAltitude = 5;

struct AltitudeCorrections {
  SextantRequest request;
  // The lines as written, in tenths of a minute, each signed as it is added.
  long sextant = 0;
  std::optional<long> index;
  std::optional<long> dip;  // negative
  long apparent = 0;        // H = Hs + I + dip, as the lines add
  long refraction = 0;      // negative
  std::optional<long> semiDiameter;
  std::optional<long> parallax;
  long observed = 0;       // Ho, the sum of the lines
  long double factor = 1;  // f, refraction's factor for the temperature and pressure
  bool low = false;        // H below 5 degrees
  // Straight through from the values as given: the corrections in minutes,
  // the altitudes in degrees.
  long double straightDip = 0;
  long double straightApparent = 0;
  long double straightRefraction = 0;
  long double straightSemiDiameter = 0;
  long double straightParallax = 0;
  long double straightObserved = 0;
};
AltitudeCorrections correctAltitude(const SextantRequest& request);

// The dip of the horizon in minutes for a height of eye: 1.76' root h in
// metres, 0.97' root h in feet.
long double dipMinutes(const EyeHeight& eye);
// Refraction in minutes at an apparent altitude in degrees, with the
// factor f = 0.28 P / (T + 273).
long double refractionFactor(long double celsius, long double hectopascals);
long double refractionMinutes(long double apparentDegrees, long double factor);

}  // namespace brasswick
