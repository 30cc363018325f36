/*
 * Prints the results of workTrackExtras through a FormWriter and computes nothing new but the
 * percentage by which the rhumb line is longer. The final course comes first, then the vertex, the
 * waypoint table if there is one, and the rhumb line. Positions in the vertex lines and in the
 * table share the same text functions, so they read alike.
 */
#include "forms/track_extras_text.h"

#include <cmath>
#include <cstdio>

namespace brasswick {
namespace {

std::string named(long double degrees, char positive, char negative) {
  // Rounds to tenths before the name is chosen, and cuts the padding in front so that callers can
  // set their own column width.
  const std::string text = namedAngle(straightTenths(degrees), positive, negative);
  return text.substr(text.find_first_not_of(' '));
}

std::string_view placeText(VertexPlace place) {
  switch (place) {
    case VertexPlace::kBetween:
      return "between the points";
    case VertexPlace::kBeyondSecond:
      return "beyond the second position";
    case VertexPlace::kBehindFirst:
      return "behind the first position";
    case VertexPlace::kAtStart:
      return "at the first position";
  }
  // Reached only by a value outside the enum; a new place needs its own case above, or its
  // sentence is left without words.
  return "";
}

void vertexLines(FormWriter& out, const Vertex& v) {
  if (v.none) {
    out.note("The track follows the equator: it has no vertex.");
    return;
  }
  const std::string place(placeText(v.place));
  out.line("Vertex latitude", latitudeText(v.position.latitude));
  // A pole has no single longitude, so this branch ends before the longitude line; the sign of the
  // latitude, 90 or -90, picks the name.
  if (v.pole) {
    out.note(std::string("The vertex is the ") + (v.position.latitude > 0 ? "north" : "south") +
             " pole, " + place + ".");
    return;
  }
  out.line("Vertex longitude", longitudeText(v.position.longitude));
  out.note("The vertex lies " + place + ".");
}

void waypointLines(FormWriter& out, const TrackExtras& e) {
  out.text("\nWaypoints every " + shortestDecimal(e.waypointStep) + kDegree +
           " of longitude, each leg a rhumb line:\n");
  char line[96];
  std::snprintf(line, sizeof line, "%4s  %11s  %12s  %8s  %11s\n", "", "latitude", "longitude",
                "course", "distance");
  out.text(line);
  // A step of 10 degrees over a difference of 25 gives four rows, 0 to 3, and three legs, the last
  // one 5 degrees wide.
  for (std::size_t i = 0; i < e.waypoints.size(); ++i) {
    const Position& p = e.waypoints[i];
    std::string course;
    std::string distance;
    if (i > 0) {
      // Leg i - 1 ends at waypoint i, so each row shows the way to its own point and row 0 leaves
      // both columns blank.
      course = directionText(e.legs[i - 1].course);
      distance = milesText(e.legs[i - 1].distance);
    }
    // The degree sign is one byte of code page 437.
    std::snprintf(line, sizeof line, "%4zu  %11s  %12s  %8s  %11s", i,
                  latitudeText(p.latitude).c_str(), longitudeText(p.longitude).c_str(),
                  course.c_str(), distance.c_str());
    std::string text(line);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // The line break is added after the blanks are cut, since a break at the end would stop the
    // cutting at once.
    out.text(text + "\n");
  }
}

}  // namespace

std::string latitudeText(long double degrees) { return named(degrees, 'N', 'S'); }
std::string longitudeText(long double degrees) { return named(degrees, 'E', 'W'); }

void trackExtrasLines(FormWriter& out, const TrackForm& form, const TrackExtras& e) {
  if (!e.worked) return;
  out.text("\nThe whole track, straight through:\n\n");
  if (e.finalCourse) {
    out.line("Final course", "", directionText(*e.finalCourse), "reverse course + 180" + kDegree);
  } else {
    out.line("Final course", "", "", "none: at a pole");
  }
  vertexLines(out, e.vertex);
  // A positive step with an empty list arises only along a meridian; a step of 0 prints nothing
  // about waypoints.
  if (e.waypointStep > 0 && e.waypoints.empty()) {
    out.note("Along a meridian the longitude does not change: no waypoints.");
  } else if (!e.waypoints.empty()) {
    waypointLines(out, e);
    out.text("\n");
  }
  out.line("Rhumb line course", "", directionText(e.rhumb.course), "Mercator sailing");
  out.line("Rhumb line distance", "", milesText(e.rhumb.distance));
  const long double greatCircle = nauticalMiles(form.straight.zenithDistance);
  char percent[48];
  // Points that coincide have a great circle of 0, which would divide by zero. A rhumb line of
  // 3300 miles against 3000 prints 10.0% longer.
  std::snprintf(percent, sizeof percent, "%.1Lf%% longer",
                greatCircle > 0 ? 100 * e.longer / greatCircle : 0.0L);
  out.line("Rhumb line longer by", "", milesText(e.longer), percent);
}

}  // namespace brasswick
