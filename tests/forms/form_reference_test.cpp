// Every line of sights and great-circle tracks against references worked
// independently in 50-digit arithmetic (make_references.py): the table
// values to their last place, the angles to the tenth of a minute, and the
// straight-through results to a tenth of a minute. Then the forms' faults,
// each with the note the form must write, and a sweep of random sights and
// tracks: the form never lies farther from the straight-through line than
// its own note says.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "forms/form_text.h"
#include "forms/sight_form.h"
#include "forms/track_form.h"

namespace brasswick {
namespace {

// The track's form with the whole track under it, every `step` degrees of
// longitude a waypoint (none for 0).
std::string wholeTrackText(const TrackForm& form, long double step = 0) {
  // The extras are worked from the same form they are printed with, so the notes of both parts can
  // be searched in one text.
  return trackText(form, workTrackExtras(form, step));
}

// One set of lines serves sights and tracks, since both are worked by the same haversine steps.
// Table values are whole numbers of units and angles are whole tenths of a minute, so they compare
// exactly. The fields up to altitude belong to the first half of the working, and those from
// polarDistance on to the azimuth. The reference rows are positional, so the order matters.
struct WorkingLines {
  long long logHavHourAngle, logCosLatitude, logCosDeclination, logHavTheta, natHavTheta;
  Naming naming;
  long latitudeDeclination;
  long long natHavLatitudeDeclination, natHavZenithDistance;
  long zenithDistance, altitude, polarDistance;
  long long natHavPolarDistance;
  long latitudeLessAltitude;
  long long natHavLatitudeLessAltitude, difference, logDifference, logSecLatitude, logSecAltitude,
      logHavZ;
  long z;
};

// Inputs and Zn are tenths of a minute; the last three fields are degrees, for the results worked
// straight through. When azimuthDefined is false, the azimuth lines and zn are not compared.
struct SightReference {
  const char* name;
  long latitude, declination, hourAngle;
  int places;
  WorkingLines lines;
  bool azimuthDefined;
  long zn;
  long double zenithDistance, altitude, straightZn;
};

// Positions and course are tenths of a minute. The distance is an arc in degrees, turned into
// nautical miles only when it is compared.
struct TrackReference {
  const char* name;
  long fromLatitude, fromLongitude, toLatitude, toLongitude;
  int places;
  long longitudeDifference;
  WorkingLines lines;
  long course;
  long double distance, altitude, straightCourse;
};

// A form's results: the inputs (a sight's L, d and LHA, or a track's two
// positions), its zenith distance (or distance) and Zn (or course) in
// tenths of a minute (-1: none), the straight-through ones in degrees (-1:
// none), and a piece of the note the form must write (nullptr: none).
struct ResultReference {
  // A sight reads a, b and c and leaves d alone; a track reads latitude and longitude of the
  // start, then of the destination. The value -1 can mean none because a direction is never
  // negative here. The sweeps do not read the note: they work out from the numbers what it should
  // say.
  const char* name;
  long a, b, c, d;
  int places;
  long zenithDistance, direction;
  long double straightZenithDistance, straightDirection;
  const char* note;
};

#include "forms/form_references.h"

// In degrees, a tenth of a minute is 1/600.
constexpr long double kTenthOfMinute = 1.0L / 600;

// Without the cast the division would be between integers: 30123 tenths would give 50 degrees
// instead of 50.205.
FormAngle fromTenths(long tenths) { return formAngle(static_cast<long double>(tenths) / 600); }

// Serves a sight's altitude and a track's distance alike. The checks follow the order of the
// working and do not stop at a failure, so the first line reported is the place to start looking;
// later ones may only carry its error on.
void expectAltitudeLines(const AltitudeWorking& w, const WorkingLines& r) {
  EXPECT_EQ(w.logHavHourAngle.units, r.logHavHourAngle);
  EXPECT_EQ(w.logCosLatitude.units, r.logCosLatitude);
  EXPECT_EQ(w.logCosDeclination.units, r.logCosDeclination);
  EXPECT_EQ(w.logHavTheta.units, r.logHavTheta);
  EXPECT_EQ(w.natHavTheta.units, r.natHavTheta);
  EXPECT_EQ(w.naming, r.naming);
  EXPECT_EQ(w.latitudeDeclination, r.latitudeDeclination);
  EXPECT_EQ(w.natHavLatitudeDeclination.units, r.natHavLatitudeDeclination);
  EXPECT_EQ(w.natHavZenithDistance.units, r.natHavZenithDistance);
  EXPECT_EQ(w.zenithDistance, r.zenithDistance);
  EXPECT_EQ(w.altitude, r.altitude);
}

// Compares the second half of the working. The callers come here only for an azimuth that is
// defined and was not taken by rule.
void expectAzimuthLines(const AzimuthWorking& w, const WorkingLines& r) {
  EXPECT_EQ(w.polarDistance, r.polarDistance);
  EXPECT_EQ(w.natHavPolarDistance.units, r.natHavPolarDistance);
  EXPECT_EQ(w.latitudeLessAltitude, r.latitudeLessAltitude);
  EXPECT_EQ(w.natHavLatitudeLessAltitude.units, r.natHavLatitudeLessAltitude);
  EXPECT_EQ(w.difference.units, r.difference);
  EXPECT_EQ(w.logDifference.units, r.logDifference);
  EXPECT_EQ(w.logSecLatitude.units, r.logSecLatitude);
  EXPECT_EQ(w.logSecAltitude.units, r.logSecAltitude);
  EXPECT_EQ(w.logHavZ.units, r.logHavZ);
  EXPECT_EQ(w.z, r.z);
}

class SightReferenceTest : public testing::TestWithParam<SightReference> {};

TEST_P(SightReferenceTest, EveryLineIsTheReference) {
  const SightReference& r = GetParam();
  SightRequest request;
  request.latitude = fromTenths(r.latitude);
  request.declination = fromTenths(r.declination);
  request.hourAngle = fromTenths(r.hourAngle);
  request.places = r.places;
  const SightForm form = reduceSight(request);

  // The altitude lines are compared whether or not the azimuth is defined.
  expectAltitudeLines(form.altitude, r.lines);
  if (r.azimuthDefined) {
    EXPECT_EQ(form.azimuth.undefined, Undefined::kNone);
    // An azimuth taken by rule is not held to the haversine lines, but its Zn still has to match.
    if (!form.azimuth.byRule) expectAzimuthLines(form.azimuth, r.lines);
    EXPECT_EQ(form.zn, r.zn);
  } else {
    EXPECT_NE(form.azimuth.undefined, Undefined::kNone);
  }
  EXPECT_NEAR(static_cast<double>(form.straight.altitude), static_cast<double>(r.altitude),
              static_cast<double>(kTenthOfMinute));
  EXPECT_NEAR(static_cast<double>(form.straight.zenithDistance),
              static_cast<double>(r.zenithDistance), static_cast<double>(kTenthOfMinute));
  // The straight-through azimuth must exist for each row of this table, even one whose form has
  // none, because the next check reads it.
  ASSERT_EQ(form.straight.undefined, Undefined::kNone);
  EXPECT_NEAR(static_cast<double>(form.straightZn), static_cast<double>(r.straightZn),
              static_cast<double>(kTenthOfMinute));
}

INSTANTIATE_TEST_SUITE_P(Sights, SightReferenceTest, testing::ValuesIn(kSightReferences),
                         [](const auto& info) { return std::string(info.param.name); });

class TrackReferenceTest : public testing::TestWithParam<TrackReference> {};

TEST_P(TrackReferenceTest, EveryLineIsTheReference) {
  const TrackReference& r = GetParam();
  TrackRequest request;
  request.fromLatitude = fromTenths(r.fromLatitude);
  request.fromLongitude = fromTenths(r.fromLongitude);
  request.toLatitude = fromTenths(r.toLatitude);
  request.toLongitude = fromTenths(r.toLongitude);
  request.places = r.places;
  const TrackForm form = workTrack(request);

  EXPECT_EQ(form.difference.tenths, r.longitudeDifference);
  // The track's distance is the counterpart of the sight's altitude working, so the same
  // comparison serves.
  expectAltitudeLines(form.distance, r.lines);
  // Unlike the sights, each track in this table must have a defined course.
  ASSERT_EQ(form.azimuth.undefined, Undefined::kNone);
  if (!form.azimuth.byRule) expectAzimuthLines(form.azimuth, r.lines);
  EXPECT_EQ(form.course, r.course);
  // Both arcs are converted from degrees. A minute of arc is a nautical mile, so 0.1 here is the
  // same allowance as kTenthOfMinute.
  EXPECT_NEAR(static_cast<double>(nauticalMiles(form.straight.zenithDistance)),
              static_cast<double>(nauticalMiles(r.distance)), 0.1);
  ASSERT_EQ(form.straight.undefined, Undefined::kNone);
  EXPECT_NEAR(static_cast<double>(form.straightCourse), static_cast<double>(r.straightCourse),
              static_cast<double>(kTenthOfMinute));
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackReferenceTest, testing::ValuesIn(kTrackReferences),
                         [](const auto& info) { return std::string(info.param.name); });

// Field d has no part in a sight, which needs only L, d and LHA.
SightForm sightOf(const ResultReference& r) {
  SightRequest request;
  request.latitude = fromTenths(r.a);
  request.declination = fromTenths(r.b);
  request.hourAngle = fromTenths(r.c);
  request.places = r.places;
  return reduceSight(request);
}

// Here all four values count, in the order latitude, longitude, latitude, longitude.
TrackForm trackOf(const ResultReference& r) {
  TrackRequest request;
  request.fromLatitude = fromTenths(r.a);
  request.fromLongitude = fromTenths(r.b);
  request.toLatitude = fromTenths(r.c);
  request.toLongitude = fromTenths(r.d);
  request.places = r.places;
  return workTrack(request);
}

// The form's results and the straight-through ones against the reference.
template <typename Form>
void expectResults(const Form& form, long zenithDistance, long direction, bool defined,
                   const ResultReference& r) {
  // The form's own figures are whole tenths and must be equal. They come in as arguments because
  // the two kinds of form name them differently, whereas azimuth and straight are common to both.
  EXPECT_EQ(zenithDistance, r.zenithDistance);
  // A negative reference means that the form must declare its direction undefined, whatever number
  // it holds.
  if (r.direction < 0) {
    EXPECT_NE(form.azimuth.undefined, Undefined::kNone);
  } else {
    ASSERT_EQ(form.azimuth.undefined, Undefined::kNone);
    EXPECT_EQ(direction, r.direction);
  }
  // This result has no rounded steps, so it is held far closer than the form's tenth of a minute.
  EXPECT_NEAR(static_cast<double>(form.straight.zenithDistance),
              static_cast<double>(r.straightZenithDistance), 1e-9);
  // The form's straight-through direction must exist exactly when the reference has one. A failed
  // ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(defined, r.straightDirection >= 0);
}

// Gives a difference the one decimal expected in the note, so the two can be matched as text:
// 12.34 becomes "12.3".
std::string oneDecimal(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1Lf", value);
  return text;
}

// The form against the straight-through reference: within the tolerances,
// or its note says by how much it is not, in `unit` of `altitude` and in
// degrees of `direction`.
void expectTheNoteHolds(const std::string& text, long formZenithDistance, long formDirection,
                        bool formDefined, const ResultReference& r, bool sight,
                        const std::string& altitude, const std::string& unit,
                        const std::string& direction) {
  // Altitude and zenith distance differ alike, with the sign turned.
  long double minutes =
      static_cast<long double>(formZenithDistance) / 10 - r.straightZenithDistance * 60;
  // With a form's zenith distance of 29363 tenths, or 2936.3', against 48.94 degrees, or 2936.4',
  // the difference is -0.1', which makes the altitude 0.1' too great.
  if (sight) minutes = -minutes;
  // A difference equal to the tolerance still counts as within it.
  const bool altitudeApart = std::fabs(minutes) > kAltitudeTolerance;
  bool directionApart = false;
  long double degrees = 0;
  // Two directions can be compared only where both exist; otherwise the text must give no
  // difference in direction.
  if (formDefined && r.straightDirection >= 0) {
    // The remainder takes the shorter way round the circle: 215940 tenths are 359.9 degrees, and
    // against 0.1 that is -0.2, not 359.8. A plain subtraction would call two courses on either
    // side of north far apart.
    degrees =
        std::remainder(static_cast<long double>(formDirection) / 600 - r.straightDirection, 360.0L);
    directionApart = std::fabs(degrees) > kDirectionTolerance;
  }
  const bool noted = text.find("cannot resolve this case") != std::string::npos;
  const std::string differ = "differ by ";
  // Past the tolerance, the note must be there and must give the same size to one decimal, with
  // its unit and quantity, such as "0.8' in Hc". Within it, that phrase must be missing, so a
  // needless note fails as well.
  if (altitudeApart) {
    EXPECT_TRUE(noted) << text;
    EXPECT_NE(text.find(oneDecimal(std::fabs(minutes)) + unit + " in " + altitude),
              std::string::npos)
        << text;
  } else {
    EXPECT_EQ(text.find(unit + " in " + altitude), std::string::npos) << text;
  }
  // The same rule for the direction, in degrees. The two are judged separately, so a note about
  // the altitude alone must not mention the direction.
  if (directionApart) {
    EXPECT_TRUE(noted) << text;
    EXPECT_NE(text.find(oneDecimal(std::fabs(degrees)) + "\xF8 in " + direction), std::string::npos)
        << text;
  } else {
    EXPECT_EQ(text.find("\xF8 in " + direction), std::string::npos) << text;
  }
  // With both results within tolerance, the general sentence has to be absent too. A form without
  // a direction is left out of this check, so it may carry the sentence or not.
  if (!altitudeApart && !directionApart && formDefined) {
    EXPECT_FALSE(noted) << text;
  }
}

// The notes a form writes only where its lines call for them.
constexpr const char* kNotes[] = {"add up past 1", "cannot resolve",   "ill-conditioned",
                                  "below 0",       "past 1",           "the body is at the",
                                  "the positions", "below the horizon"};

// A row with a note needs just that piece of text, and other notes may stand beside it. A row
// without one must show none of the pieces in kNotes, so a new note in the forms is covered here
// only once a piece of it joins that list.
void expectTheNote(const std::string& text, const char* note) {
  if (note != nullptr) {
    EXPECT_NE(text.find(note), std::string::npos) << text;
    return;
  }
  for (const char* other : kNotes) EXPECT_EQ(text.find(other), std::string::npos) << text;
}

class FaultSight : public testing::TestWithParam<ResultReference> {};

TEST_P(FaultSight, TheFormsResultsAndItsNote) {
  const ResultReference& r = GetParam();
  const SightForm form = sightOf(r);
  expectResults(form, form.altitude.zenithDistance, form.zn,
                form.straight.undefined == Undefined::kNone, r);
  // The straight-through Zn is read only where the reference has one; expectResults has already
  // compared whether it is defined.
  if (r.straightDirection >= 0) {
    EXPECT_NEAR(static_cast<double>(form.straightZn), static_cast<double>(r.straightDirection),
                1e-9);
  }
  expectTheNote(sightText(form), r.note);
}

INSTANTIATE_TEST_SUITE_P(Forms, FaultSight, testing::ValuesIn(kFaultSights),
                         [](const auto& info) { return std::string(info.param.name); });

class FaultTrack : public testing::TestWithParam<ResultReference> {};

TEST_P(FaultTrack, TheFormsResultsAndItsNote) {
  const ResultReference& r = GetParam();
  const TrackForm form = trackOf(r);
  expectResults(form, form.distance.zenithDistance, form.course,
                form.straight.undefined == Undefined::kNone, r);
  if (r.straightDirection >= 0) {
    EXPECT_NEAR(static_cast<double>(form.straightCourse), static_cast<double>(r.straightDirection),
                1e-9);
  }
  // The whole text is searched, so a note counts whether it stands in the form or in the extras
  // below it.
  expectTheNote(wholeTrackText(form), r.note);
}

INSTANTIATE_TEST_SUITE_P(Forms, FaultTrack, testing::ValuesIn(kFaultTracks),
                         [](const auto& info) { return std::string(info.param.name); });

// One test runs through all the rows, and the trace names the sight in each failure.
TEST(Sweep, RandomSightsNeverLieFartherThanTheirNoteSays) {
  for (const ResultReference& r : kSweepSights) {
    SCOPED_TRACE(r.name);
    const SightForm form = sightOf(r);
    // This asks whether the form's own azimuth is defined, which is a separate matter from the
    // straight-through one passed to expectResults below.
    const bool defined = form.azimuth.undefined == Undefined::kNone;
    expectResults(form, form.altitude.zenithDistance, form.zn,
                  form.straight.undefined == Undefined::kNone, r);
    expectTheNoteHolds(sightText(form), form.altitude.zenithDistance, form.zn, defined, r, true,
                       "Hc", "'", "Zn");
  }
}

TEST(Sweep, RandomTracksNeverLieFartherThanTheirNoteSays) {
  for (const ResultReference& r : kSweepTracks) {
    SCOPED_TRACE(r.name);
    const TrackForm form = trackOf(r);
    const bool defined = form.azimuth.undefined == Undefined::kNone;
    expectResults(form, form.distance.zenithDistance, form.course,
                  form.straight.undefined == Undefined::kNone, r);
    // The difference in minutes of arc is read directly as nautical miles. The unit starts with a
    // blank, so the phrase sought looks like "0.8 nm in distance", and the sign is not turned as
    // it is for an altitude.
    expectTheNoteHolds(wholeTrackText(form), form.distance.zenithDistance, form.course, defined, r,
                       false, "distance", " nm", "course");
  }
}

}  // namespace
}  // namespace brasswick
