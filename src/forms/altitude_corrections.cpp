/*
 * Works one sight twice into the same result. The first pass rounds each correction to whole
 * tenths and sums those integers; the second carries the fractions through, so that the two can be
 * compared. In both, index correction and dip come first, because refraction and parallax are
 * taken at the apparent altitude they yield.
 */
#include "forms/altitude_corrections.h"

#include <cmath>

#include "forms/sphere.h"

namespace brasswick {
namespace {

// Minutes to the tenth, the magnitude rounded half up and the sign kept: a
// correction as a navigator writes it.
long writtenTenths(long double minutes) {
  // -2.25 minutes becomes 22.5, then 23, and returns as -23 tenths.
  const long magnitude = std::lround(static_cast<double>(std::fabs(minutes) * 10));
  return minutes < 0 ? -magnitude : magnitude;
}

long double semiDiameterSign(Limb limb) {
  return limb == Limb::kLower ? 1 : limb == Limb::kUpper ? -1 : 0;
}

}  // namespace

long double dipMinutes(const EyeHeight& eye) {
  return (eye.feet ? 0.97L : 1.76L) * std::sqrt(eye.value);
}

// 10 C and 1010 hPa give 282.8 / 283, about 0.999.
long double refractionFactor(long double celsius, long double hectopascals) {
  return 0.28L * hectopascals / (celsius + 273);
}

// The inner quotient keeps the tangent off zero at the horizon: h = 0 gives 1.694 degrees and,
// with a factor of 1, about 33.9 minutes.
long double refractionMinutes(long double apparentDegrees, long double factor) {
  const long double h = apparentDegrees;
  return factor * 0.0167L * 60 / std::tan(radians(h + 7.32L / (h + 4.32L)));
}

AltitudeCorrections correctAltitude(const SextantRequest& request) {
  AltitudeCorrections c;
  c.request = request;
  c.factor = refractionFactor(request.temperature, request.pressure);
  const long double sd = semiDiameterSign(request.limb) * request.semiDiameter;

  // The lines: each correction from the altitude written above it.
  c.sextant = request.sextant.tenths;
  long apparent = c.sextant;
  if (request.indexCorrection) {
    c.index = writtenTenths(*request.indexCorrection);
    apparent += *c.index;
  }
  if (request.eye) {
    c.dip = -writtenTenths(dipMinutes(*request.eye));
    apparent += *c.dip;
  }
  c.apparent = apparent;
  c.low = c.apparent < kLowAltitude * kTenthsPerDegree;
  const long double h = degreesOfTenths(c.apparent);
  c.refraction = -writtenTenths(refractionMinutes(h, c.factor));
  long observed = c.apparent + c.refraction;
  // A lower or upper limb gets its line even when the semi-diameter is 0; centre and none get no
  // line.
  if (sd != 0 || request.limb == Limb::kLower || request.limb == Limb::kUpper) {
    c.semiDiameter = writtenTenths(sd);
    observed += *c.semiDiameter;
  }
  if (request.horizontalParallax) {
    c.parallax = writtenTenths(*request.horizontalParallax * std::cos(radians(h)));
    observed += *c.parallax;
  }
  c.observed = observed;

  // Straight through.
  c.straightDip = request.eye ? dipMinutes(*request.eye) : 0;
  c.straightApparent =
      request.sextant.degrees + (request.indexCorrection.value_or(0) - c.straightDip) / 60;
  // Kept positive here, unlike the written line, and so subtracted in the sum below.
  c.straightRefraction = refractionMinutes(c.straightApparent, c.factor);
  c.straightSemiDiameter = sd;
  c.straightParallax =
      request.horizontalParallax.value_or(0) * std::cos(radians(c.straightApparent));
  c.straightObserved = c.straightApparent +
                       (c.straightSemiDiameter + c.straightParallax - c.straightRefraction) / 60;
  return c;
}

}  // namespace brasswick
