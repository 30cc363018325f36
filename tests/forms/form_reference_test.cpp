// Every line of sights and great-circle tracks against references worked
// independently in 50-digit arithmetic (make_references.py): the table
// values to their last place, the angles to the tenth of a minute, and the
// straight-through results to a tenth of a minute.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/sight_form.h"
#include "forms/track_form.h"

namespace brasswick {
namespace {

// Compares the worked forms for sights and tracks, line by line, with stored references. Each test
// builds a request from whole tenths of a minute, works the form, and passes its two halves to the
// shared helpers expectAltitudeLines and expectAzimuthLines, which demand exact equality. The
// straight results are then compared within a tolerance, since they are not rounded to the form's
// lines. Both kinds of reference carry the same WorkingLines, so a change there touches both
// tests.
struct WorkingLines {
  long long logHavHourAngle, logCosLatitude, logCosDeclination, logHavTheta, natHavTheta;
  bool sameName;
  long latitudeDeclination;
  long long natHavLatitudeDeclination, natHavZenithDistance;
  long zenithDistance, altitude, polarDistance;
  long long natHavPolarDistance;
  long latitudeLessAltitude;
  long long natHavLatitudeLessAltitude, difference, logDifference, logSecLatitude, logSecAltitude,
      logHavZ;
  long z;
};

struct SightReference {
  const char* name;
  // Whole tenths of a minute, as fromTenths takes them: 50 degrees 12.3 minutes is 30123.
  long latitude, declination, hourAngle;
  int places;
  WorkingLines lines;
  // When false, the form must report Undefined::kZenith, and neither the azimuth lines nor zn are
  // compared.
  bool azimuthDefined;
  long zn;
  // Degrees, unlike the whole tenths above.
  long double zenithDistance, altitude, straightZn;
};

struct TrackReference {
  const char* name;
  long fromLatitude, fromLongitude, toLatitude, toLongitude;
  int places;
  long longitudeDifference;
  WorkingLines lines;
  long course;
  // The distance is an angle in degrees too; the test turns it into nautical miles before
  // comparing.
  long double distance, altitude, straightCourse;
};

#include "forms/form_references.h"

// In degrees: 0.1 / 60 = 1 / 600.
constexpr long double kTenthOfMinute = 1.0L / 600;

// The cast comes before the division, which would otherwise drop the fraction: 30123 / 600 has to
// give 50.205, not 50.
FormAngle fromTenths(long tenths) { return formAngle(static_cast<long double>(tenths) / 600); }

// Serves the altitude of a sight and the distance of a track, which are worked through the same
// lines. EXPECT lets one run show every line that differs.
void expectAltitudeLines(const AltitudeWorking& w, const WorkingLines& r) {
  EXPECT_EQ(w.logHavHourAngle.units, r.logHavHourAngle);
  EXPECT_EQ(w.logCosLatitude.units, r.logCosLatitude);
  EXPECT_EQ(w.logCosDeclination.units, r.logCosDeclination);
  EXPECT_EQ(w.logHavTheta.units, r.logHavTheta);
  EXPECT_EQ(w.natHavTheta.units, r.natHavTheta);
  EXPECT_EQ(w.sameName, r.sameName);
  EXPECT_EQ(w.latitudeDeclination, r.latitudeDeclination);
  EXPECT_EQ(w.natHavLatitudeDeclination.units, r.natHavLatitudeDeclination);
  EXPECT_EQ(w.natHavZenithDistance.units, r.natHavZenithDistance);
  EXPECT_EQ(w.zenithDistance, r.zenithDistance);
  EXPECT_EQ(w.altitude, r.altitude);
}

// Call this only for a form whose azimuth is defined; both tests check that first.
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

  expectAltitudeLines(form.altitude, r.lines);
  if (r.azimuthDefined) {
    EXPECT_EQ(form.azimuth.undefined, Undefined::kNone);
    expectAzimuthLines(form.azimuth, r.lines);
    EXPECT_EQ(form.zn, r.zn);
  } else {
    EXPECT_EQ(form.azimuth.undefined, Undefined::kZenith);
  }
  EXPECT_NEAR(static_cast<double>(form.straight.altitude), static_cast<double>(r.altitude),
              static_cast<double>(kTenthOfMinute));
  EXPECT_NEAR(static_cast<double>(form.straight.zenithDistance),
              static_cast<double>(r.zenithDistance), static_cast<double>(kTenthOfMinute));
  // Required even where the form's own azimuth is undefined, because straightZn is compared for
  // each reference.
  ASSERT_EQ(form.straight.undefined, Undefined::kNone);
  EXPECT_NEAR(static_cast<double>(form.straightZn), static_cast<double>(r.straightZn),
              static_cast<double>(kTenthOfMinute));
}

// The reference's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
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
  expectAltitudeLines(form.distance, r.lines);
  // Tracks have no branch for an undefined azimuth: such a reference ends the test here, before
  // its azimuth lines are read.
  ASSERT_EQ(form.azimuth.undefined, Undefined::kNone);
  expectAzimuthLines(form.azimuth, r.lines);
  EXPECT_EQ(form.course, r.course);
  // One nautical mile answers to one minute of arc, so 0.1 is as strict as kTenthOfMinute is for
  // the angles.
  EXPECT_NEAR(static_cast<double>(nauticalMiles(form.straight.zenithDistance)),
              static_cast<double>(nauticalMiles(r.distance)), 0.1);
  ASSERT_EQ(form.straight.undefined, Undefined::kNone);
  EXPECT_NEAR(static_cast<double>(form.straightCourse), static_cast<double>(r.straightCourse),
              static_cast<double>(kTenthOfMinute));
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackReferenceTest, testing::ValuesIn(kTrackReferences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brasswick
