// The whole great-circle track against references worked independently in
// 50-digit arithmetic by vectors (make_passage_references.py): the final
// course, the vertex and where it lies, every waypoint with the rhumb line
// of its leg, and the rhumb line of the passage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "forms/form_text.h"
#include "forms/track_extras.h"
#include "support/text_lines.h"

namespace brasswick {
namespace {

// What a reference expects of the vertex. The working reports the same three cases by two flags,
// none and pole, and kPoint means that neither is set.
enum class VertexKind { kNone, kPole, kPoint };

// One worked passage. It has to be declared before the include below, whose table holds values of
// this type. The name also becomes part of a test name, so it must be unique and made of letters,
// digits or underscores.
struct TrackExtrasReference {
  const char* name;
  long fromLatitude, fromLongitude, toLatitude, toLongitude;  // tenths of a minute
  long double step;                                           // degrees of longitude
  long double finalCourse;
  VertexKind vertex;
  long double vertexLatitude, vertexLongitude;
  VertexPlace place;
  int waypoints;
  // Only the first `waypoints` entries of the positions count, and one fewer of the legs, since
  // leg i runs from waypoint i to waypoint i + 1.
  long double latitudes[16], longitudes[16], legCourses[16], legDistances[16];
  long double rhumbCourse, rhumbDistance, longer;
};

#include "forms/track_extras_references.h"

// The two tolerances match in size: 1e-9 of a degree along a great circle is 6e-8 of a mile.
constexpr double kDegrees = 1e-9;
constexpr double kMiles = 1e-7;

// The cast comes before the division, which would otherwise drop the fraction of a degree: 12350
// tenths is 20.583 degrees, not 20.
FormAngle fromTenths(long tenths) { return formAngle(static_cast<long double>(tenths) / 600); }

TrackForm trackOf(const TrackExtrasReference& r) {
  TrackRequest request;
  request.fromLatitude = fromTenths(r.fromLatitude);
  request.fromLongitude = fromTenths(r.fromLongitude);
  request.toLatitude = fromTenths(r.toLatitude);
  request.toLongitude = fromTenths(r.toLongitude);
  return workTrack(request);
}

// Directions and longitudes the short way round.
void expectAngle(long double value, long double reference, const char* what) {
  // The remainder lies between -180 and 180, so a value a hair under 360 against a reference of 0
  // counts as a tiny difference, not as a whole circle.
  EXPECT_NEAR(static_cast<double>(std::remainder(value - reference, 360.0L)), 0, kDegrees)
      << what << " " << static_cast<double>(value) << " against " << static_cast<double>(reference);
}

class TrackExtrasReferenceTest : public testing::TestWithParam<TrackExtrasReference> {};

TEST_P(TrackExtrasReferenceTest, TheWholeTrackIsTheReference) {
  const TrackExtrasReference& r = GetParam();
  const TrackForm form = trackOf(r);
  const TrackExtras e = workTrackExtras(form, r.step);
  // These two stop the test at once, because the lines after them read the final course out of its
  // optional.
  ASSERT_TRUE(e.worked);
  ASSERT_TRUE(e.finalCourse);
  expectAngle(*e.finalCourse, r.finalCourse, "final course");

  EXPECT_EQ(e.vertex.none, r.vertex == VertexKind::kNone);
  EXPECT_EQ(e.vertex.pole, r.vertex == VertexKind::kPole);
  // Without a vertex there is no position to compare. At a pole the latitude and the place are
  // compared but not the longitude, since every meridian meets there.
  if (r.vertex != VertexKind::kNone) {
    EXPECT_NEAR(static_cast<double>(e.vertex.position.latitude),
                static_cast<double>(r.vertexLatitude), kDegrees);
    EXPECT_EQ(e.vertex.place, r.place);
  }
  if (r.vertex == VertexKind::kPoint) {
    expectAngle(e.vertex.position.longitude, r.vertexLongitude, "vertex longitude");
  }

  // A wrong count has to end the test here, or the loop would index past the end of the waypoints
  // and legs.
  ASSERT_EQ(e.waypoints.size(), static_cast<std::size_t>(r.waypoints));
  for (int i = 0; i < r.waypoints; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(static_cast<double>(e.waypoints[i].latitude), static_cast<double>(r.latitudes[i]),
                kDegrees);
    expectAngle(e.waypoints[i].longitude, r.longitudes[i], "waypoint longitude");
    // Leg i - 1 ends at waypoint i, so the first waypoint has no leg before it; three waypoints
    // are checked with two legs.
    if (i == 0) continue;
    expectAngle(e.legs[i - 1].course, r.legCourses[i - 1], "leg course");
    EXPECT_NEAR(static_cast<double>(e.legs[i - 1].distance),
                static_cast<double>(r.legDistances[i - 1]), kMiles);
  }
  expectAngle(e.rhumb.course, r.rhumbCourse, "rhumb line course");
  EXPECT_NEAR(static_cast<double>(e.rhumb.distance), static_cast<double>(r.rhumbDistance), kMiles);
  EXPECT_NEAR(static_cast<double>(e.longer), static_cast<double>(r.longer), kMiles);
}

// ValuesIn makes one test for each entry of the table, and the lambda names it after the passage,
// so a failure shows which track it was.
INSTANTIATE_TEST_SUITE_P(Tracks, TrackExtrasReferenceTest,
                         testing::ValuesIn(kTrackExtrasReferences),
                         [](const auto& info) { return std::string(info.param.name); });

// Code page 437: one character a byte.
TEST(TrackExtrasText, EveryLineFitsTheScreenAtElevenPlaces) {
  for (const TrackExtrasReference& r : kTrackExtrasReferences) {
    TrackRequest request = trackOf(r).request;
    // The places belong to the request, so the track has to be worked again; changing them on a
    // finished form would leave its figures as they were.
    request.places = 11;
    const TrackForm form = workTrack(request);
    const std::string text = trackText(form, workTrackExtras(form, r.step));
    // Makes sure the text really contains the whole track, as the width check would also pass on a
    // text without it.
    EXPECT_NE(text.find("Rhumb line distance"), std::string::npos) << r.name;
    for (const std::string& line : linesOf(text)) EXPECT_LE(line.size(), 79u) << line;
  }
}

// These two points are opposite each other, so endless great circles join them and no course
// exists. Even with a step of 10 degrees nothing is worked, and the text leaves the section out.
TEST(TrackExtrasText, PointsWithoutACourseHaveNoWholeTrack) {
  TrackRequest request;
  request.fromLatitude = formAngle(30);
  request.fromLongitude = formAngle(-20);
  request.toLatitude = formAngle(-30);
  request.toLongitude = formAngle(160);
  const TrackForm form = workTrack(request);
  const TrackExtras e = workTrackExtras(form, 10);
  EXPECT_FALSE(e.worked);
  EXPECT_EQ(trackText(form, e).find("whole track"), std::string::npos);
}

}  // namespace
}  // namespace brasswick
