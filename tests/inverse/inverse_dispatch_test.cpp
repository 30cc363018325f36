/*
 * Scripted lines for the number, its notation and the function go into a fresh InverseSession, and
 * the tests compare the screen rows and the RunError that ends the run. A script that stops at the
 * pause ends with kInputPastEndOfFile, so that error is the normal outcome here, not a failure.
 * The cases cover signs, the ends of each function's domain, logarithms too large for a double,
 * rounding of the menu choice and the layout of the echoed number. Vectors from rows() count from
 * 0 while screen.row() counts from 1, so rows[4] and screen.row(5) are the same line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "inverse/inverse_functions.h"
#include "inverse/inverse_session.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

using Rows = std::vector<std::string>;

// The literals are split after \xF8 because a hex escape swallows every hex digit that follows;
// joined to "00.0" it would no longer be one character.
const std::string kZeroToHalfTurn =
    "   0\xF8"
    "00.0', OR  180\xF8"
    "00.0', PAGE TOP";
const std::string kHalfToFullTurn =
    " 180\xF8"
    "00.0', OR  360\xF8"
    "00.0', PAGE BOTTOM";
// At 90° the top and bottom rows hold the same angles, since 180 - 90 = 90 and 360 - 90 = 270;
// only the page words differ.
const std::string kRightAngleTop =
    "  90\xF8"
    "00.0', OR  270\xF8"
    "00.0', PAGE TOP";
const std::string kRightAngleBottom =
    "  90\xF8"
    "00.0', OR  270\xF8"
    "00.0', PAGE BOTTOM";

// The number is entered in the natural notation; function is the text of the menu choice. Where no
// angle exists, top holds the message and bottom is empty.
struct ClampCase {
  const char* natural;
  const char* function;
  const char* heading;
  std::string top;
  std::string bottom;
};

// The sign is dropped before the inverse is taken: -0.5 as a cosine gives 60° in the top row, not
// 120°, and 120° turns up in the bottom row as 180 - 60.
TEST(InverseClamp, NegativeValuesCountByTheirMagnitude) {
  const std::string k45Top =
      "  45\xF8"
      "00.0', OR  225\xF8"
      "00.0', PAGE TOP";
  const std::string k45Bottom =
      " 135\xF8"
      "00.0', OR  315\xF8"
      "00.0', PAGE BOTTOM";
  const std::string k30Top =
      "  30\xF8"
      "00.0', OR  210\xF8"
      "00.0', PAGE TOP";
  const std::string k30Bottom =
      " 150\xF8"
      "00.0', OR  330\xF8"
      "00.0', PAGE BOTTOM";
  const ClampCase cases[] = {
      {"0", "2", "ARC SINE =", kZeroToHalfTurn, kHalfToFullTurn},
      {"1", "2", "ARC SINE =", kRightAngleTop, kRightAngleBottom},
      {"-1", "2", "ARC SINE =", kRightAngleTop, kRightAngleBottom},
      {"-0.5", "7", "ARC COSINE =",
       "  60\xF8"
       "00.0', OR  240\xF8"
       "00.0', PAGE TOP",
       " 120\xF8"
       "00.0', OR  300\xF8"
       "00.0', PAGE BOTTOM"},
      {"0", "7", "ARC COSINE =", kRightAngleTop, kRightAngleBottom},
      {"1", "7", "ARC COSINE =", kZeroToHalfTurn, kHalfToFullTurn},
      {"0", "1", "ARC-HAVERSINE =",
       "   0\xF8"
       "00.0', PAGE TOP",
       " 360\xF8"
       "00.0', PAGE BOTTOM"},
      {"1", "1", "ARC-HAVERSINE =",
       " 180\xF8"
       "00.0', PAGE TOP",
       " 180\xF8"
       "00.0', PAGE BOTTOM"},
      {"1", "3", "ARC COSECANT =", kRightAngleTop, kRightAngleBottom},
      {"-2", "3", "ARC COSECANT =", k30Top, k30Bottom},
      {"1", "6", "ARC SECANT =", kZeroToHalfTurn, kHalfToFullTurn},
      {"0", "4", "ARC TAN =", kZeroToHalfTurn, kHalfToFullTurn},
      {"-1", "4", "ARC TAN =", k45Top, k45Bottom},
      {"1e300", "4", "ARC TAN =", kRightAngleTop, kRightAngleBottom},
      {"0", "5", "ARC COTAN =", kRightAngleTop, kRightAngleBottom},
      {"-1", "5", "ARC COTAN =", k45Top, k45Bottom},
      // A magnitude that no angle has.
      {"2", "2", "ARC SINE =", "NO ANGLE HAS THIS VALUE", ""},
      {"-3", "2", "ARC SINE =", "NO ANGLE HAS THIS VALUE", ""},
      {"1.0000000000000002", "7", "ARC COSINE =", "NO ANGLE HAS THIS VALUE", ""},
      {"2", "1", "ARC-HAVERSINE =", "NO ANGLE HAS THIS VALUE", ""},
      {"0.5", "6", "ARC SECANT =", "NO ANGLE HAS THIS VALUE", ""},
      {"0", "3", "ARC COSECANT =", "NO ANGLE HAS THIS VALUE", ""},
      {"-0.9999999999999999", "3", "ARC COSECANT =", "NO ANGLE HAS THIS VALUE", ""},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.natural << " function " << c.function);
    InverseSession session;
    // The run has no line for the pause and so must end in an error; ASSERT leaves the test before
    // rows of an unfinished screen are compared.
    ASSERT_TRUE(session.run({c.natural, "1", c.function}).has_value());
    const Rows rows = session.rows(8);
    EXPECT_EQ(rows[3], c.heading);
    EXPECT_EQ(rows[4], c.top);
    EXPECT_EQ(rows[5], c.bottom);
  }
}

// Values inside a domain but at its very ends, typed in each notation: the
// inverse functions give the limits of their angles without a fault.
TEST(InverseClamp, ValuesAtTheEndsOfTheDomainsGiveTheLimitAngles) {
  struct EndCase {
    const char* typed;
    const char* kind;
    const char* function;
    std::string top;
    std::string bottom;
  };
  // The haversine has a single angle in each row, so its limits need texts of their own without
  // the OR part.
  const std::string kNoAngleTop =
      "   0\xF8"
      "00.0', PAGE TOP";
  const std::string kFullTurnBottom =
      " 360\xF8"
      "00.0', PAGE BOTTOM";
  const std::string kHalfTurnTop =
      " 180\xF8"
      "00.0', PAGE TOP";
  const std::string kHalfTurnBottom =
      " 180\xF8"
      "00.0', PAGE BOTTOM";
  // 5e-324 and 1.7976931348623157e308 are the smallest and largest positive doubles, and the
  // values beside 1 are its nearest neighbours. The logarithms reach similar depths: -20 in the
  // signed form is 1e-20, -7 in the tabular form is 10^(-7 - 10) = 1e-17, and both 17 signed and
  // 27 tabular are 1e17. The exact angles differ from the limits by far less than the tenth of a
  // minute shown.
  const EndCase cases[] = {
      {"1e-17", "1", "1", kNoAngleTop, kFullTurnBottom},
      {"2.7e-17", "1", "1", kNoAngleTop, kFullTurnBottom},
      {"5e-324", "1", "1", kNoAngleTop, kFullTurnBottom},
      {"-20", "2", "1", kNoAngleTop, kFullTurnBottom},
      {"-7", "3", "1", kNoAngleTop, kFullTurnBottom},
      {"0.9999999999999999", "1", "1", kHalfTurnTop, kHalfTurnBottom},
      {"5e-324", "1", "2", kZeroToHalfTurn, kHalfToFullTurn},
      {"0.9999999999999999", "1", "2", kRightAngleTop, kRightAngleBottom},
      {"1.0000000000000002", "1", "3", kRightAngleTop, kRightAngleBottom},
      {"1.7976931348623157e308", "1", "3", kZeroToHalfTurn, kHalfToFullTurn},
      {"5e-324", "1", "4", kZeroToHalfTurn, kHalfToFullTurn},
      {"1.7976931348623157e308", "1", "4", kRightAngleTop, kRightAngleBottom},
      {"5e-324", "1", "5", kRightAngleTop, kRightAngleBottom},
      {"1e17", "1", "5", kZeroToHalfTurn, kHalfToFullTurn},
      {"17", "2", "5", kZeroToHalfTurn, kHalfToFullTurn},
      {"27", "3", "5", kZeroToHalfTurn, kHalfToFullTurn},
      {"1.7976931348623157e308", "1", "5", kZeroToHalfTurn, kHalfToFullTurn},
      {"1.0000000000000002", "1", "6", kZeroToHalfTurn, kHalfToFullTurn},
      {"1.7976931348623157e308", "1", "6", kRightAngleTop, kRightAngleBottom},
      {"5e-324", "1", "7", kRightAngleTop, kRightAngleBottom},
      {"0.9999999999999999", "1", "7", kZeroToHalfTurn, kHalfToFullTurn},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.typed << " notation " << c.kind << " function " << c.function);
    InverseSession session;
    const std::optional<RunError> error = session.run({c.typed, c.kind, c.function});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), kInputPastEndOfFile);
    const Rows rows = session.rows(8);
    EXPECT_EQ(rows[4], c.top);
    EXPECT_EQ(rows[5], c.bottom);
  }
}

TEST(InverseClamp, ALogarithmBeyondTheRangeOfAValueHasTheLimitAngle) {
  struct Case {
    const char* typed;
    const char* kind;
    const char* function;
    std::string top;
  };
  // 10^308.26 is about 1.82e308, just above the largest double, and 318.3 in the tabular form
  // stands for 10^308.3. Such values must still lead to the limit angle instead of an overflow.
  // The cases 0.5 signed (about 3.16) and 10.01 tabular (about 1.02) are small logarithms whose
  // values exceed 1, so the sine and the haversine have no angle for them.
  const Case cases[] = {
      {"308.26", "2", "4", kRightAngleTop},          {"318.3", "3", "5", kZeroToHalfTurn},
      {"1e300", "2", "6", kRightAngleTop},           {"400", "2", "3", kZeroToHalfTurn},
      {"0.5", "2", "2", "NO ANGLE HAS THIS VALUE"},  {"10.01", "3", "1", "NO ANGLE HAS THIS VALUE"},
      {"-0.5", "2", "6", "NO ANGLE HAS THIS VALUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.typed << " notation " << c.kind << " function " << c.function);
    InverseSession session;
    const std::optional<RunError> error = session.run({c.typed, c.kind, c.function});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), kInputPastEndOfFile);
    EXPECT_EQ(session.rows(8)[4], c.top);
  }
}

TEST(InverseChoice, RoundsToTheNearestTieToEven) {
  struct Case {
    const char* choice;
    const char* heading;  // the row below the echo's empty line
  };
  // Ties go to the even neighbour: 6.5 becomes 6, while 1.5 and 2.5 both become 2. By the same
  // rule 7.5 becomes 8 and 0.5 and -0.5 become 0, which name no function; an empty line counts as
  // 0 too. Whole choices up to 255 are accepted without an error and simply show no angles.
  const Case cases[] = {
      {"7.4", "ARC COSINE ="},
      {"6.5", "ARC SECANT ="},
      {"1.5", "ARC SINE ="},
      {"2.5", "ARC SINE ="},
      {"7.5", ""},
      {"0.5", ""},
      {"", ""},
      {"8", ""},
      {"255", ""},
      {"-0.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    InverseSession session;
    std::optional<RunError> error = session.run({"0.5", "1", c.choice});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), kInputPastEndOfFile);
    const Rows rows = session.rows(8);
    EXPECT_EQ(rows[3], c.heading);
    if (std::string(c.heading).empty()) {
      // No angles: the empty line and the pause follow the echo at once.
      EXPECT_EQ(rows, (Rows{"", "NAT. NUMBER =      0.50000", "", "", "PRESS ENTER TO CONTINUE ?",
                            "", "", ""}));
    }
  }
}

TEST(InverseChoice, ChoicesOutOfRangeStopInTheFunctionMenu) {
  struct Case {
    const char* choice;
    int code;
  };
  // The limits apply after rounding: -0.6 becomes -1 and 255.6 becomes 256, both just outside 0 to
  // 255. 32767 still fits a signed 16-bit integer and is refused only as a choice, whereas 40000
  // and -32769 do not fit and overflow first.
  const Case cases[] = {
      {"-1", kIllegalFunctionCall},    {"-0.6", kIllegalFunctionCall},
      {"256", kIllegalFunctionCall},   {"255.6", kIllegalFunctionCall},
      {"32767", kIllegalFunctionCall}, {"40000", kOverflow},
      {"-32769", kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    InverseSession session;
    std::optional<RunError> error = session.run({"9.69897", "3", c.choice});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), c.code);
    // The same section is reported when the input runs out at the function menu, so the error is
    // pinned to that prompt.
    EXPECT_EQ(error->section(), 275);
    // The echo is already on the screen when the choice fails, but no heading may follow it.
    EXPECT_EQ(session.rows(4), (Rows{"", "LOG NUMBER =      9.69897", "", ""}));
  }
}

TEST(InverseEcho, NumberAsTypedThroughTheFractionPattern) {
  struct Case {
    const char* fraction;
    const char* typed;
    const char* kind;
    const char* echo;
  };
  // The pattern sets only the decimals: the same layout shows 5, 7 or 11 places, and the long
  // 0.333... is cut to the 11 that the pattern allows.
  const Case cases[] = {
      {".#####", "5", "1", "NAT. NUMBER =      5.00000"},
      {".#####", "-123.25", "1", "NAT. NUMBER =   -123.25000"},
      {".###########", "0.5", "1", "NAT. NUMBER =      0.50000000000"},
      {".###########", "0.333333333333333333", "1", "NAT. NUMBER =      0.33333333333"},
      {".###########", "8.7", "3", "LOG NUMBER =      8.70000000000"},
      {".#######", "-2.7", "2", "LOG NUMBER =     -2.7000000"},
      {".#####", "1E120", "1", "NAT. NUMBER = % 10000.00000D+%6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    InverseSession session;
    // The pattern has to be in place before the run, which reads it while writing the echo. Choice
    // 0 below names no function, so the echo is the only result on the screen.
    session.calculator.state.fractionPattern = c.fraction;
    ASSERT_TRUE(session.run({c.typed, c.kind, "0"}).has_value());
    EXPECT_EQ(session.screen.row(2), c.echo);
  }
}

}  // namespace
}  // namespace brasswick
