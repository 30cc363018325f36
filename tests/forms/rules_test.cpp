// The rules that turn the working's angles into directions: the hour angle
// from GHA and longitude, Zn from Z on either side of the meridian, the
// difference of longitude across the date line and the course from Z.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/sight_form.h"
#include "forms/track_form.h"

namespace brasswick {
namespace {

// Rounded angles are whole tenths of a minute, and a degree has 60 times 10 of them. So 5 *
// kDegree + 300 below reads 5°30.0'.
constexpr long kDegree = 600;

FormAngle degrees(long double d) { return formAngle(d); }

// West longitude is negative, so one addition serves both names, and the sum is then brought into
// 0 up to 360 degrees: 3 - 4.5 = -1.5 becomes 358.5, and 350 + 20 = 370 becomes 10.
TEST(LocalHourAngle, EastAddsWestSubtractsWithinTheCircle) {
  EXPECT_EQ(localHourAngle(degrees(10), degrees(-4.5L)).tenths, 5 * kDegree + 300);
  EXPECT_EQ(localHourAngle(degrees(3), degrees(-4.5L)).tenths, 358 * kDegree + 300);
  EXPECT_EQ(localHourAngle(degrees(350), degrees(20)).tenths, 10 * kDegree);
  // The unrounded degrees must wrap just as the tenths do. They are floating point, hence a
  // tolerance instead of equality.
  EXPECT_NEAR(static_cast<double>(localHourAngle(degrees(3), degrees(-4.5L)).degrees), 358.5,
              1e-15);
}

// An hour angle over 180 degrees puts the body east of the meridian. 180.1 checks the edge just
// past it, where a rounded comparison could still say meridian.
TEST(AzimuthRule, EastOfTheMeridianZnIsZ) {
  EXPECT_EQ(azimuthRule(310.2L), AzimuthRule::kEast);
  // trueAzimuth is called with whole tenths here and with long double degrees elsewhere; both
  // forms have to follow the same rule.
  EXPECT_EQ(trueAzimuth(133 * kDegree, AzimuthRule::kEast), 133 * kDegree);
  EXPECT_EQ(azimuthRule(180.1L), AzimuthRule::kEast);
}

TEST(AzimuthRule, WestOfTheMeridianZnIsTheRestOfTheCircle) {
  EXPECT_EQ(azimuthRule(45), AzimuthRule::kWest);
  EXPECT_EQ(azimuthRule(179.9L), AzimuthRule::kWest);
  // West of the meridian Zn is 360 - Z, here 360 - 111 = 249 degrees.
  EXPECT_EQ(trueAzimuth(111 * kDegree, AzimuthRule::kWest), 249 * kDegree);
  EXPECT_NEAR(static_cast<double>(trueAzimuth(111.25L, AzimuthRule::kWest)), 248.75, 1e-15);
}

TEST(AzimuthRule, OnTheMeridianNorthStaysNorth) {
  EXPECT_EQ(azimuthRule(0), AzimuthRule::kMeridian);
  EXPECT_EQ(azimuthRule(180), AzimuthRule::kMeridian);
  // 360 - 0 would give 360, which is north under a second name. The result has to be 0, so that Zn
  // stays below 360. The L suffix makes the argument a long, that is tenths and not degrees.
  EXPECT_EQ(trueAzimuth(0L, AzimuthRule::kWest), 0);
  EXPECT_EQ(trueAzimuth(180 * kDegree, AzimuthRule::kMeridian), 180 * kDegree);
}

// On the meridian the body bears north or south by the rule, whichever the
// rounded lines would say: above the pole (LHA 0) as d lies north or south
// of L, across it (LHA 180) as the way over the north pole is the shorter.
TEST(MeridianRule, NorthOrSouthExactly) {
  // z is the expected azimuth angle in degrees, and -1 stands for an hour angle that is off the
  // meridian, where the rule gives no answer.
  struct Case {
    long double latitude, declination, hourAngle, z;
  };
  // At LHA 180 the two ways over the poles are compared. For L 50, d 60 the north way is 40 + 30 =
  // 70 degrees, so Z is 0; for L -50, d -60 it is the south way that is 70, so Z is 180. With L
  // 10, d -5 north wins narrowly, 80 + 95 = 175 against 185.
  for (const Case& c :
       {Case{50, -20, 0, 180}, Case{40, 60, 0, 0}, Case{-30, -10, 0, 0}, Case{-30, -50, 0, 180},
        Case{50, 60, 180, 0}, Case{-50, -60, 180, 180}, Case{10, -5, 180, 0}, Case{0, 0, 45, -1}}) {
    // Exact equality is meant: the rule picks 0 or 180 and computes no angle that could carry a
    // rounding error.
    EXPECT_EQ(meridianZ(c.latitude, c.declination, c.hourAngle), c.z) << c.latitude;
    SightRequest request;
    request.latitude = degrees(c.latitude);
    request.declination = degrees(c.declination);
    request.hourAngle = degrees(c.hourAngle);
    // Off the meridian the sight is worked through the formulas, so byRule and an exact Zn can't
    // be expected of it.
    if (c.z < 0) continue;
    const SightForm form = reduceSight(request);
    EXPECT_TRUE(form.azimuth.byRule);
    // On the meridian Zn equals Z for both 0 and 180, so one expected value serves the tabular
    // working here and the straight one below.
    EXPECT_EQ(form.zn, static_cast<long>(c.z) * kDegree);
    EXPECT_EQ(form.straightZn, c.z);
  }
}

// One request is changed step by step, and each check relies on what the earlier steps left in it.
// The tabular course is in tenths, the straight course in degrees.
TEST(MeridianRule, TracksDueNorthAndDueSouth) {
  TrackRequest request;
  request.fromLatitude = degrees(50);
  request.fromLongitude = degrees(-10);
  request.toLatitude = degrees(40);
  request.toLongitude = degrees(-10);
  EXPECT_EQ(workTrack(request).course, 180 * kDegree);
  EXPECT_EQ(workTrack(request).straightCourse, 180);
  request.toLatitude = degrees(60);
  EXPECT_EQ(workTrack(request).course, 0);
  // Over the pole: DLo 180 degrees, named E, is a meridian all the same.
  request.toLongitude = degrees(170);
  EXPECT_EQ(workTrack(request).course, 0);
  // DLo is still 180 degrees, but now both latitudes are south: the way over the south pole is 40
  // + 30 = 70 degrees, so the course turns from 0 to 180.
  request.fromLatitude = degrees(-50);
  request.toLatitude = degrees(-60);
  EXPECT_EQ(workTrack(request).course, 180 * kDegree);
  EXPECT_EQ(workTrack(request).straightCourse, 180);
}

// East is positive. A raw difference beyond 180 degrees is taken the other way round: -170 - 175 =
// -345 becomes 15, and 160 + 170 = 330 becomes -30. Exactly 180 keeps its plus sign, which names
// it E.
TEST(LongitudeDifference, TheShortWayRoundAcrossTheDateLine) {
  EXPECT_EQ(longitudeDifference(degrees(175), degrees(-170)).tenths, 15 * kDegree);
  EXPECT_EQ(longitudeDifference(degrees(-170), degrees(160)).tenths, -30 * kDegree);
  EXPECT_EQ(longitudeDifference(degrees(-4.5L), degrees(-73.5L)).tenths, -69 * kDegree);
  EXPECT_EQ(longitudeDifference(degrees(-90), degrees(90)).tenths, 180 * kDegree);
}

// The sign of DLo decides: westward the course is 360 - Z, so 45 becomes 315 and 73.5 becomes
// 286.5. At DLo 0 or 180 Z is already the course.
TEST(Course, EastwardIsZWestwardTheRest) {
  EXPECT_EQ(courseOf(45 * kDegree, 15 * kDegree), 45 * kDegree);
  EXPECT_EQ(courseOf(45 * kDegree, -15 * kDegree), 315 * kDegree);
  EXPECT_EQ(courseOf(0L, 180 * kDegree), 0);
  EXPECT_EQ(courseOf(180 * kDegree, 0L), 180 * kDegree);
  EXPECT_NEAR(static_cast<double>(courseOf(73.5L, -69.0L)), 286.5, 1e-15);
}

// The tabular and the straight working must give the same reason. The request is reused, so each
// block changes only what its case needs.
TEST(TrackUndefined, OnePointOppositePointsAndThePole) {
  TrackRequest request;
  request.fromLatitude = degrees(30);
  request.fromLongitude = degrees(-20);
  request.toLatitude = degrees(30);
  request.toLongitude = degrees(-20);
  EXPECT_EQ(workTrack(request).azimuth.undefined, Undefined::kZenith);
  EXPECT_EQ(workTrack(request).straight.undefined, Undefined::kZenith);

  // The opposite point has the latitude negated and the longitude 180 degrees away: 30, -20
  // against -30, 160.
  request.toLatitude = degrees(-30);
  request.toLongitude = degrees(160);
  EXPECT_EQ(workTrack(request).azimuth.undefined, Undefined::kNadir);
  EXPECT_EQ(workTrack(request).straight.undefined, Undefined::kNadir);

  request.fromLatitude = degrees(90);
  EXPECT_EQ(workTrack(request).azimuth.undefined, Undefined::kPole);
  EXPECT_EQ(workTrack(request).straight.undefined, Undefined::kPole);
}

TEST(SightUndefined, ThePoleAndTheZenith) {
  SightRequest request;
  request.latitude = degrees(-90);
  request.declination = degrees(20);
  request.hourAngle = degrees(40);
  EXPECT_EQ(reduceSight(request).azimuth.undefined, Undefined::kPole);
  EXPECT_EQ(reduceSight(request).straight.undefined, Undefined::kPole);
  // At the pole the altitude is the declination.
  EXPECT_EQ(reduceSight(request).altitude.altitude, -20 * kDegree);

  // The declination is still 20 from above, so at LHA 0 the body stands exactly overhead.
  request.latitude = degrees(20);
  request.hourAngle = degrees(0);
  EXPECT_EQ(reduceSight(request).azimuth.undefined, Undefined::kZenith);
  EXPECT_EQ(reduceSight(request).straight.undefined, Undefined::kZenith);

  request.latitude = degrees(50);
  request.declination = degrees(-50);
  request.hourAngle = degrees(180);
  EXPECT_EQ(reduceSight(request).azimuth.undefined, Undefined::kNadir);
  EXPECT_EQ(reduceSight(request).straight.undefined, Undefined::kNadir);
  EXPECT_EQ(reduceSight(request).straight.altitude, -90);

  // 10' from the zenith: 5-place tables give Hc 90 degrees, which they
  // cannot resolve; straight through the azimuth is there.
  request.declination = degrees(49 + 50.0L / 60);
  request.hourAngle = degrees(10.0L / 60);
  EXPECT_EQ(reduceSight(request).altitude.altitude, 90 * kDegree);
  // The reason differs from kZenith because only the rounded altitude reaches 90 degrees; the body
  // itself is not overhead.
  EXPECT_EQ(reduceSight(request).azimuth.undefined, Undefined::kUnresolved);
  EXPECT_EQ(reduceSight(request).straight.undefined, Undefined::kNone);
  EXPECT_TRUE(reduceSight(request).agreement.apart);
}

// At LHA 90 the sine of the altitude is sin L sin d, so the defaults left in place here put the
// body on the horizon.
TEST(SightUndefined, ExactlyOnTheHorizonIsNotBelowIt) {
  SightRequest request;
  request.hourAngle = degrees(90);
  const SightForm form = reduceSight(request);
  EXPECT_EQ(form.altitude.altitude, 0);
  // The straight altitude may miss 0 by a rounding error of either sign, so it is compared after
  // rounding to tenths of a minute.
  EXPECT_EQ(std::lround(static_cast<double>(form.straight.altitude * 600)), 0);
}

TEST(Intercept, HoLessHcInMinutes) {
  SightRequest request;
  request.latitude = degrees(50.205L);
  request.declination = degrees(-20.085L);
  request.hourAngle = degrees(310.2L);
  request.observed = degrees(7.2L);  // 7°12.0' against Hc 7°07.9'
  const SightForm form = reduceSight(request);
  // 7°12.0' - 7°07.9' = 4.1', which is 41 tenths; a positive intercept is toward the body. The
  // straight one below is unrounded, hence 4.1418.
  EXPECT_EQ(form.intercept, 41);
  EXPECT_NEAR(static_cast<double>(*form.straightIntercept), 4.1418, 1e-3);
}

}  // namespace
}  // namespace brasswick
