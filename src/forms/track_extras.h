// The rest of a great-circle track, straight through from the positions as
// given: the final course, the vertex (of the two points of the track's
// circle nearest a pole, the one between the points, else the one on the
// first position's side of the equator), the positions where the
// track crosses every so many degrees of longitude with the rhumb line of
// each leg between them, and the rhumb line of the whole passage (Mercator
// sailing on the sphere) against the great circle.
#pragma once

#include <optional>
#include <vector>

#include "forms/track_form.h"

namespace brasswick {

struct Position {
  long double latitude = 0;   // degrees, north positive
  long double longitude = 0;  // degrees, east positive, above -180 up to 180
};

// A rhumb line: its true course in degrees (0 to below 360) and its length
// in nautical miles.
struct RhumbLine {
  long double course = 0;
  long double distance = 0;
};
RhumbLine rhumbLine(const Position& from, const Position& to);

// Where the vertex lies on the passage: between the two positions, beyond
// the second, behind the first, or at the first (the track leaves it due
// east or west).
enum class VertexPlace { kBetween, kBeyondSecond, kBehindFirst, kAtStart };

struct Vertex {
  bool none = false;  // a track along the equator has none
  bool pole = false;  // a track along a meridian has the pole: no longitude
  Position position;
  VertexPlace place = VertexPlace::kBeyondSecond;
};

struct TrackExtras {
  bool worked = false;                     // only where the initial course has a value
  std::optional<long double> finalCourse;  // none when the second position is at a pole
  Vertex vertex;
  long double waypointStep = 0;     // degrees of longitude; 0 for no waypoints
  std::vector<Position> waypoints;  // from the first position to the second
  std::vector<RhumbLine> legs;      // between each waypoint and the next
  RhumbLine rhumb;
  long double longer = 0;  // the rhumb line less the great circle, nautical miles
};

// `waypointStep` in degrees of longitude, 0 for none; along a meridian there
// are none either.
TrackExtras workTrackExtras(const TrackForm& form, long double waypointStep);

// How many waypoints a step makes between the points.
long double waypointCount(const TrackForm& form, long double waypointStep);

}  // namespace brasswick
