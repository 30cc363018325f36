// The hemisphere rules of the sight and track commands' angles.
#include "cli/form_arguments.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/arguments.h"

namespace brasswick {
namespace {

// Checks how an angle's text turns into signed degrees and which texts are refused. Accepted cases
// compare the result of readNamedAngle with a value in degrees, where the first letter passed
// stands for plus and the second for minus. Refused cases must throw a UsageError whose message
// matches word for word.
struct NamedCase {
  const char* text;
  long double degrees;
};

class NamedLatitude : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedLatitude, NameOrSignGivesTheSign) {
  const NamedCase& c = GetParam();
  EXPECT_NEAR(static_cast<double>(readNamedAngle(c.text, "the latitude", 'N', 'S', 90)),
              static_cast<double>(c.degrees), 1e-12);
}

// 50 degrees 12.3 minutes are 50 + 12.3 / 60 = 50.205. The literals are split behind \xB0 because
// a hex escape would take the digits 12 as its own. "-0:30" must keep its minus although its
// degrees are zero, "0" needs neither sign nor name, and 90 itself is still allowed.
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
                    NamedCase{"-50:12.3", -50.205L}, NamedCase{"+50:12.3", 50.205L},
                    NamedCase{"-0:30", -0.5L}, NamedCase{"0", 0}, NamedCase{"90N", 90},
                    NamedCase{"90S", -90}));

TEST(NamedAngle, LongitudeTakesEastAndWest) {
  EXPECT_NEAR(static_cast<double>(readNamedAngle("004\xC2\xB0"
                                                 "30.0'W",
                                                 "the longitude", 'E', 'W', 180)),
              -4.5, 1e-12);
  // A tenth of a minute below the limit of 180.
  EXPECT_NEAR(static_cast<double>(readNamedAngle("179:59.9E", "the longitude", 'E', 'W', 180)),
              179 + 59.9 / 60, 1e-12);
}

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
    // The quantity's name is the same for each case, so the E and W row expects "the latitude" in
    // its message too.
    readNamedAngle(c.text, "the latitude", c.positive, c.negative, c.limit);
    FAIL() << c.text << " was taken";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.message, c.message);
  }
}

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
                    "the latitude \"180:00.1W\" lies beyond 180 degrees"}));

}  // namespace
}  // namespace brasswick
