/*
 * Sums the azimuths and intercepts of the lines in one pass, then solves two equations for the
 * offset north and east of the first line's assumed position. A second pass measures each line's
 * distance from the fix, so it must follow the solving. With too few or nearly parallel lines the
 * solving is skipped and noFix tells why.
 */
#include "forms/position_fix.h"

#include <algorithm>
#include <cmath>

#include "forms/sphere.h"

namespace brasswick {
namespace {

// Whether every azimuth lies within kParallel degrees of every other or of
// its opposite.
bool parallel(const std::vector<ReducedLine>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      // Azimuths of 5 and 182 degrees are 177 apart, so 3 from opposite, and pass as parallel.
      const long double apart =
          std::fmod(std::fabs(lines[i].line.azimuth - lines[j].line.azimuth), 180.0L);
      if (std::min(apart, 180 - apart) > kParallel) return false;
    }
  }
  return true;
}

}  // namespace

PositionFix workFix(const std::vector<LineOfPosition>& lines) {
  PositionFix f;
  if (lines.empty()) {
    f.noFix = NoFix::kTooFew;
    return f;
  }
  f.reference = lines.front().assumed;
  const long double cosL0 = std::cos(radians(f.reference.latitude));
  for (const LineOfPosition& line : lines) {
    ReducedLine r;
    r.line = line;
    const long double zn = radians(line.azimuth);
    r.moved =
        60 * ((line.assumed.latitude - f.reference.latitude) * std::cos(zn) +
              shortWay(line.assumed.longitude - f.reference.longitude) * cosL0 * std::sin(zn));
    if (line.run) r.advanced = line.run->distance * std::cos(radians(line.run->course) - zn);
    r.intercept = line.intercept + r.moved + r.advanced;
    const long double sin = std::sin(zn);
    const long double cos = std::cos(zn);
    f.a += cos * cos;
    f.b += sin * cos;
    f.c += sin * sin;
    f.d += r.intercept * cos;
    f.e += r.intercept * sin;
    f.lines.push_back(r);
  }
  f.g = f.a * f.c - f.b * f.b;
  if (lines.size() < 2) {
    f.noFix = NoFix::kTooFew;
    return f;
  }
  // G is the sum over pairs of lines of the squared sine of the angle between them. One pair over
  // 10 degrees apart keeps it above 0.03, so this check must come before the divisions by G.
  if (parallel(f.lines)) {
    f.noFix = NoFix::kParallel;
    return f;
  }
  f.latitudeMinutes = (f.c * f.d - f.b * f.e) / f.g;
  // Dividing by cosL0 turns miles east into minutes of longitude: 10 miles at latitude 60 make 20
  // minutes.
  f.longitudeMinutes = (f.a * f.e - f.b * f.d) / (f.g * cosL0);
  f.fix.latitude = f.reference.latitude + f.latitudeMinutes / 60;
  f.fix.longitude = shortWay(f.reference.longitude + f.longitudeMinutes / 60);
  f.fromReference = std::hypot(f.latitudeMinutes, f.longitudeMinutes * cosL0);
  for (ReducedLine& r : f.lines) {
    const long double zn = radians(r.line.azimuth);
    r.fromFix = r.intercept -
                (f.latitudeMinutes * std::cos(zn) + f.longitudeMinutes * cosL0 * std::sin(zn));
    f.largest = std::max(f.largest, std::fabs(r.fromFix));
  }
  return f;
}

}  // namespace brasswick
