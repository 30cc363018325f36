// The sight and track commands' angles: the hemisphere rules, the marks
// people type, what is not an angle, and the hour angle reduced exactly.
#include "cli/form_arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/arguments.h"

namespace brasswick {
namespace {

// Signed minutes as the degrees they make.
double degreesOf(const Decimal& minutes) { return static_cast<double>(approximate(minutes) / 60); }

// The degrees carry the sign that the name or the sign in the text should give: south is negative.
struct NamedCase {
  const char* text;
  long double degrees;
};

class NamedLatitude : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedLatitude, NameOrSignGivesTheSign) {
  const NamedCase& c = GetParam();
  // The reader returns signed minutes, which degreesOf divides by 60: "50:12.3S" is -(50 x 60 +
  // 12.3) = -3012.3 minutes, or -50.205 degrees.
  EXPECT_NEAR(degreesOf(readNamedAngle(c.text, "the latitude", 'N', 'S', 90)),
              static_cast<double>(c.degrees), 1e-12);
}

// The forms accepted are a colon, a blank, decimal degrees, and degree and minute marks in UTF-8.
// A minute mark without degrees means minutes alone, so 12.3'N is 0.205 degrees. "-0:30" checks
// that the sign outlives a degree part of zero, a bare "0" needs no name, and 90 itself is still
// within the limit. The literals break after a hex escape where a digit follows, or the digit
// would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, NamedLatitude,
    testing::Values(NamedCase{"50:12.3N", 50.205L}, NamedCase{"50:12.3S", -50.205L},
                    NamedCase{"50:12.3n", 50.205L},
                    NamedCase{"50\xC2\xB0"
                              "12.3'N",
                              50.205L},
                    NamedCase{"50\xC2\xB0"
                              "12.3'S",
                              -50.205L},
                    NamedCase{"50 12.3 S", -50.205L}, NamedCase{"50.205S", -50.205L},
                    // The prime and the masculine ordinal, typed for the marks.
                    NamedCase{"50\xC2\xBA"
                              "12.3\xE2\x80\xB2N",
                              50.205L},
                    NamedCase{"50\xC2\xB0"
                              "12.3\xE2\x80\xB2S",
                              -50.205L},
                    NamedCase{"50\xC2\xBAS", -50}, NamedCase{"12.3'N", 12.3L / 60},
                    NamedCase{"50:59.9N", 50 + 59.9L / 60}, NamedCase{"-50:12.3", -50.205L},
                    NamedCase{"+50:12.3", 50.205L}, NamedCase{"-0:30", -0.5L}, NamedCase{"0", 0},
                    NamedCase{"90N", 90}, NamedCase{"90S", -90}));

// The same reader serves longitude once it is given other letters and another limit. Leading zeros
// in the degrees change nothing, and west is negative.
TEST(NamedAngle, LongitudeTakesEastAndWest) {
  EXPECT_NEAR(degreesOf(readNamedAngle("004\xC2\xB0"
                                       "30.0'W",
                                       "the longitude", 'E', 'W', 180)),
              -4.5, 1e-12);
  // A tenth of a minute short of the limit must still be taken.
  EXPECT_NEAR(degreesOf(readNamedAngle("179:59.9E", "the longitude", 'E', 'W', 180)),
              179 + 59.9 / 60, 1e-12);
}

// The letters and the limit are the reader's own arguments; the message is compared whole, so any
// change of wording shows up here.
struct RefusedCase {
  const char* text;
  char positive;
  char negative;
  double limit;
  const char* message;
};

class RefusedAngle : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAngle, SaysWhy) {
  const RefusedCase& c = GetParam();
  try {
    // The quantity is called "the latitude" for each row, which is why the message expected for
    // 180:00.1W says latitude too.
    readNamedAngle(c.text, "the latitude", c.positive, c.negative, c.limit);
    // FAIL returns from the test, so an accepted angle is reported by its text. An exception of
    // another type is not caught here, and GoogleTest reports it as a failure.
    FAIL() << c.text << " was taken";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.message, c.message);
  }
}

// The rows cover naming, range and spelling. The limit is tight: 90:00.1 is 5400.1 minutes against
// 5400. A signed angle is held to it as well, as -95 shows. "1e1N" and "NaN" would pass a general
// floating-point parser, yet they must be refused as no angle. Minutes stop short of 60, so 50:60
// is refused rather than carried to 51. The long run of digits is more than 64 bits can hold and
// must be reported as out of range, not wrap round to a small angle.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedAngle,
    testing::Values(
        RefusedCase{"50:12.3", 'N', 'S', 90, "the latitude \"50:12.3\" needs its name, N or S"},
        RefusedCase{"-50:12.3N", 'N', 'S', 90,
                    "the latitude \"-50:12.3N\" has both a sign and a name"},
        RefusedCase{"50:12.3E", 'N', 'S', 90, "the latitude \"50:12.3E\" is named N or S"},
        RefusedCase{"90:00.1N", 'N', 'S', 90, "the latitude \"90:00.1N\" lies beyond 90 degrees"},
        RefusedCase{"-95", 'N', 'S', 90, "the latitude \"-95\" lies beyond 90 degrees"},
        RefusedCase{"180:00.1W", 'E', 'W', 180,
                    "the latitude \"180:00.1W\" lies beyond 180 degrees"},
        RefusedCase{"50!N", 'N', 'S', 90, "the latitude \"50!N\" is not an angle"},
        RefusedCase{"50%N", 'N', 'S', 90, "the latitude \"50%N\" is not an angle"},
        RefusedCase{"50#N", 'N', 'S', 90, "the latitude \"50#N\" is not an angle"},
        RefusedCase{"50&N", 'N', 'S', 90, "the latitude \"50&N\" is not an angle"},
        RefusedCase{"1e1N", 'N', 'S', 90, "the latitude \"1e1N\" is not an angle"},
        RefusedCase{"1e999N", 'N', 'S', 90, "the latitude \"1e999N\" is not an angle"},
        RefusedCase{"NaN", 'N', 'S', 90, "the latitude \"NaN\" is not an angle"},
        RefusedCase{"-", 'N', 'S', 90, "the latitude \"-\" is not an angle"},
        RefusedCase{".", 'N', 'S', 90, "the latitude \".\" is not an angle"},
        RefusedCase{"", 'N', 'S', 90, "the latitude \"\" is not an angle"},
        RefusedCase{"50:N", 'N', 'S', 90, "the latitude \"50:N\" is not an angle"},
        RefusedCase{"50:12:30N", 'N', 'S', 90, "the latitude \"50:12:30N\" is not an angle"},
        RefusedCase{"50:-12N", 'N', 'S', 90, "the latitude \"50:-12N\" is not an angle"},
        RefusedCase{"50.5:10N", 'N', 'S', 90,
                    "the latitude \"50.5:10N\" has a fraction of a degree before its minutes"},
        RefusedCase{"50:75N", 'N', 'S', 90, "the latitude \"50:75N\" has minutes of 60 or more"},
        RefusedCase{"50:60N", 'N', 'S', 90, "the latitude \"50:60N\" has minutes of 60 or more"},
        RefusedCase{"50\xC2\xB0"
                    "12.3\xE2\x80\xB2",
                    'N', 'S', 90,
                    "the latitude \"50\xC2\xB0"
                    "12.3\xE2\x80\xB2\" needs its name, N or S"},
        RefusedCase{"1000000000000000000000N", 'N', 'S', 90,
                    "the latitude \"1000000000000000000000N\" lies beyond 90 degrees"}));

// An angle read this way takes a sign and no name, and the quantity's own name, here Ho, opens the
// message.
TEST(SignedAngle, HoWithinItsLimit) {
  EXPECT_NEAR(degreesOf(readSignedAngle("-0:30", "Ho", 90)), -0.5, 1e-15);
  try {
    readSignedAngle("95", "Ho", 90);
    FAIL() << "95 was taken";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.message, "Ho \"95\" lies beyond 90 degrees");
  }
}

// The degrees expected are those left on the circle, from 0 up to but not including 360.
struct HourAngleCase {
  const char* text;
  long double degrees;
};

class HourAngle : public testing::TestWithParam<HourAngleCase> {};

TEST_P(HourAngle, ReducedExactlyToTheCircle) {
  const HourAngleCase& c = GetParam();
  // Whole turns are taken off and negative angles brought round: 720:30 leaves 0.5, -0:30 becomes
  // 359.5, and 360 becomes 0. The case of 10^30 and a half shows why the reduction has to be
  // exact: the whole part alone takes about 100 bits, so a double or an 80-bit long double would
  // lose the half before the turns came off.
  EXPECT_NEAR(degreesOf(readHourAngle(c.text, "the LHA")), static_cast<double>(c.degrees), 1e-12)
      << c.text;
}

// 10^17 = 360 x 277777777777777 + 280; 10^30 leaves 280 too (10^n mod 360
// is 280 for every n of 3 or more).
INSTANTIATE_TEST_SUITE_P(Forms, HourAngle,
                         testing::Values(HourAngleCase{"310:12", 310.2L}, HourAngleCase{"360", 0},
                                         HourAngleCase{"720:30", 0.5L}, HourAngleCase{"-10", 350},
                                         HourAngleCase{"-0:30", 359.5L},
                                         HourAngleCase{"100000000000000000", 280},
                                         HourAngleCase{"1000000000000000000000000000000.5", 280.5L},
                                         HourAngleCase{"359:59.99", 359 + 59.99L / 60}));

}  // namespace
}  // namespace brasswick
