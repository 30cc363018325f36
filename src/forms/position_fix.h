// A fix from several lines of position by the nautical almanac's least
// squares: each line brought to one reference point (the first line's
// assumed position), a line of a running fix advanced by the run of the
// ship, the sums A to E and G, and the fix; for two lines it is where they
// cross. The method holds for fixes within some 20 miles of the reference.
#pragma once

#include <optional>
#include <vector>

#include "forms/track_extras.h"

namespace brasswick {

// The run of the ship from a sight to the time of the last: a true course
// in degrees and a distance in nautical miles.
struct Run {
  long double course = 0;
  long double distance = 0;
};

struct LineOfPosition {
  long number = 0;            // the line of the input it came from
  Position assumed;           // the assumed position, degrees
  long double azimuth = 0;    // Zn, degrees
  long double intercept = 0;  // nautical miles, toward positive
  std::optional<Run> run;
};

// Lines whose azimuths all lie within this many degrees of each other, or
// of each other's opposite, give no fix.
inline constexpr long double kParallel = 10;
// Beyond this many miles from the reference the sights are worked again.
inline constexpr long double kShortDistance = 20;

struct ReducedLine {
  LineOfPosition line;
  long double moved = 0;      // miles added for its assumed position's offset
  long double advanced = 0;   // miles added for the run, d cos(C - Zn)
  long double intercept = 0;  // at the reference: the three added
  long double fromFix = 0;    // the distance of the fix from the line, miles
};

enum class NoFix { kNone, kTooFew, kParallel };

struct PositionFix {
  Position reference;
  std::vector<ReducedLine> lines;
  long double a = 0, b = 0, c = 0, d = 0, e = 0, g = 0;
  NoFix noFix = NoFix::kNone;
  long double latitudeMinutes = 0;   // DLat, north positive
  long double longitudeMinutes = 0;  // DLo, east positive
  Position fix;
  long double fromReference = 0;  // miles
  long double largest = 0;        // the largest distance of the fix from a line
};
PositionFix workFix(const std::vector<LineOfPosition>& lines);

}  // namespace brasswick
