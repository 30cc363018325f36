// The written forms: every line fits a terminal of 80 columns, the
// intercept says toward or away, an infinite logarithm is written as such,
// and the comma-separated form leaves what has no value empty.
#include "forms/form_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/text_lines.h"

namespace brasswick {
namespace {

// The track's form with the whole track under it, every `step` degrees of
// longitude a waypoint (none for 0).
std::string wholeTrackText(const TrackForm& form, long double step = 0) {
  return trackText(form, workTrackExtras(form, step));
}

std::string lineStarting(std::string_view text, std::string_view label) {
  for (const std::string& line : linesOf(text)) {
    if (line.starts_with(label)) return line;
  }
  return "";
}

SightForm sight(long double latitude, long double declination, long double hourAngle,
                int places = 5) {
  SightRequest request;
  request.latitude = formAngle(latitude);
  request.declination = formAngle(declination);
  request.hourAngle = formAngle(hourAngle);
  request.places = places;
  return reduceSight(request);
}

TrackForm track(long double lat1, long double lon1, long double lat2, long double lon2,
                int places = 5) {
  TrackRequest request;
  request.fromLatitude = formAngle(lat1);
  request.fromLongitude = formAngle(lon1);
  request.toLatitude = formAngle(lat2);
  request.toLongitude = formAngle(lon2);
  request.places = places;
  return workTrack(request);
}

// Code page 437: one character a byte.
void expectFitsTheScreen(const std::string& text) {
  for (const std::string& line : linesOf(text)) EXPECT_LE(line.size(), 79u) << line;
}

TEST(FormText, EveryLineFitsTheScreenAtElevenPlaces) {
  for (const long double hourAngle : {0.0L, 45.5L, 170.0L, 181.5L, 310.2L}) {
    SightRequest request = sight(-50.205L, 20.085L, hourAngle, 11).request;
    request.observed = formAngle(-0.5L);
    expectFitsTheScreen(sightText(reduceSight(request)));
  }
  expectFitsTheScreen(sightText(sight(90, -20, 10, 11)));
  expectFitsTheScreen(wholeTrackText(track(50.205L, -4.5L, 40.5L, -73.8L, 11), 5));
  expectFitsTheScreen(wholeTrackText(track(30, -20, -30, 160, 11)));
  expectFitsTheScreen(wholeTrackText(track(-90, 0, 10, 10, 11)));
}

TEST(FormText, AtTenAndElevenPlacesTheColumnsStandApart) {
  for (const int places : {10, 11}) {
    const std::string text = sightText(sight(50.205L, -20.085L, 310.2L, places));
    const std::string secant = lineStarting(text, "log sec L");
    EXPECT_NE(secant.find("50\xF8"
                          "12.3'  "),
              std::string::npos)
        << secant;
  }
}

TEST(FormText, NamesOfLatitudesAndDirections) {
  // Latitude 0 has no name; L ~ Hc is written positive with its rule.
  EXPECT_TRUE(
      lineStarting(sightText(sight(0, 10, 60)), "L ~ d").ends_with("one is 0\xF8: no name"));
  const std::string south = sightText(sight(-(33 + 52.0L / 60), -(15 + 10.0L / 60), 40));
  EXPECT_TRUE(lineStarting(south, "L ~ Hc").starts_with("L ~ Hc                        83\xF8"))
      << lineStarting(south, "L ~ Hc");
  EXPECT_TRUE(lineStarting(south, "L ~ Hc").ends_with("contrary sign: sum"));
  EXPECT_TRUE(lineStarting(south, "Z ").ends_with("from north"));
  // A DLo of 180 degrees named E and a DLo of 0 are meridians, neither
  // eastward nor westward.
  for (const TrackForm& form : {track(10, -90, 20, 90), track(50, -10, 40, -10)}) {
    const std::string text = wholeTrackText(form);
    EXPECT_EQ(text.find("eastward"), std::string::npos) << text;
    EXPECT_EQ(text.find("westward"), std::string::npos) << text;
    EXPECT_NE(lineStarting(text, "DLo").find("on a meridian"), std::string::npos) << text;
  }
}

TEST(FormText, InterceptTowardAwayOrOnTheLine) {
  SightRequest request = sight(50.205L, -20.085L, 310.2L).request;  // Hc 7°07.9'
  const std::string label = "Intercept Ho - Hc";
  request.observed = formAngle(7.2L);
  EXPECT_TRUE(lineStarting(sightText(reduceSight(request)), label).ends_with("4.1 nm  toward"));
  request.observed = formAngle(7 + 5.0L / 60);
  EXPECT_TRUE(lineStarting(sightText(reduceSight(request)), label).ends_with("2.9 nm  away"));
  request.observed = formAngle(6 + 36.7L / 60);  // 31.2 nm away, never -31.2
  const std::string away = sightText(reduceSight(request));
  EXPECT_TRUE(lineStarting(away, label).ends_with(" 31.2 nm  away"));
  EXPECT_NE(away.find("intercept 31.2 nm away\n"), std::string::npos) << away;
  request.observed = formAngle(7 + 7.9L / 60);
  EXPECT_TRUE(lineStarting(sightText(reduceSight(request)), label).ends_with("0.0 nm  Ho = Hc"));
}

TEST(FormText, TheLogarithmOfAZeroHaversineIsMinusInfinity) {
  // On the meridian the haversine of LHA is 0: theta has a haversine of 0
  // and the zenith distance is L ~ d.
  const SightForm form = sight(50, 20, 0);
  EXPECT_TRUE(lineStarting(sightText(form), "log hav LHA").ends_with(" -\xEC"));
  EXPECT_TRUE(lineStarting(sightText(form), "nat hav \xE9").ends_with(" 0.00000"));
  EXPECT_EQ(form.altitude.altitude, 60 * 600);
  // On the meridian the body bears south by the rule, whatever log hav Z
  // the 5-place tables would give (9.99999, Z 179°27.0').
  EXPECT_TRUE(form.azimuth.byRule);
  EXPECT_EQ(form.zn, 180 * 600);
  EXPECT_NEAR(static_cast<double>(form.straightZn), 180, 0);
  const std::vector<std::string> csv = linesOf(sightCsv(form));
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_TRUE(csv[0].starts_with("lat,dec,gha,lon,lha,ho,places,log_hav_lha,"));
  EXPECT_TRUE(csv[1].starts_with("50,20,,,0,,5,-inf,")) << csv[1];
}

TEST(FormText, AnUndefinedAzimuthLeavesItsFieldsEmpty) {
  const std::string csv = sightCsv(sight(90, 20, 40));
  const std::vector<std::string> lines = linesOf(csv);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(",p,nat_hav_p,"), std::string::npos);
  EXPECT_NE(lines[1].find(",,,,,,,,,,,,pole,"), std::string::npos) << lines[1];
  EXPECT_NE(sightText(sight(90, 20, 40)).find("Z and Zn undefined: the observer is at a pole\n"),
            std::string::npos);
}

TEST(FormText, TracksSayWhyTheyHaveNoCourse) {
  EXPECT_NE(
      wholeTrackText(track(30, -20, 30, -20)).find("Course undefined: the positions coincide\n"),
      std::string::npos);
  EXPECT_NE(wholeTrackText(track(-90, 0, 10, 10))
                .find("Course undefined: the first position is at a pole\n"),
            std::string::npos);
}

}  // namespace
}  // namespace brasswick
