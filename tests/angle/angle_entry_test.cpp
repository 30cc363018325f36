#include "angle/angle_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "angle/screen_text.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

using support::withDegreeSign;

TEST(AngleEntry, DegreesAndMinutesOnOneLine) {
  const struct {
    std::string text;
    double degrees;
    std::optional<double> minutes;
  } cases[] = {
      {"47", 47, std::nullopt},
      {"47 13.4", 47, 13.4},
      {"47  \t13.4", 47, 13.4},
      {withDegreeSign("47°13.4'"), 47, 13.4},
      {withDegreeSign("47° 13.4 '"), 47, 13.4},
      {withDegreeSign("47 °13.4"), 47, 13.4},
      // The degree sign as a terminal's UTF-8 bytes.
      {"47\xC2\xB0"
       "13.4'",
       47, 13.4},
      {withDegreeSign("47°"), 47, std::nullopt},
      // A sign in front is the whole angle's.
      {"-30 30", -30, -30},
      {"- 47 13", -47, -13},
      {withDegreeSign("-47°13.4'"), -47, -13.4},
      {"-47 +13.4", -47, -13.4},
      {"1.5E2 .5", 150, 0.5},
      {"&H1F 7", 31, 7},
      // A minute sign right behind the first number makes it the minutes.
      {"13.4'", 0, 13.4},
      {"-13.4 '", 0, -13.4},
      {"47'13", 0, 47},
      // What is not a number after the degrees is ignored, as is a third
      // number.
      {"47 abc", 47, std::nullopt},
      {"47 13 20", 47, 13},
      {"abc", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const TypedAngle angle = readDegreesAndMinutes(c.text);
    EXPECT_EQ(angle.degrees.value, c.degrees) << c.text;
    EXPECT_EQ(angle.minutes.has_value(), c.minutes.has_value()) << c.text;
    if (angle.minutes && c.minutes) {
      EXPECT_EQ(angle.minutes->value, *c.minutes) << c.text;
    }
  }
}

TEST(AngleEntry, MinutesWithASignOfTheirOwnAreABadAngle) {
  for (const char* text : {"47 -13.4", "1.5E2 -.5", "-47 -13"}) {
    EXPECT_TRUE(hasSignedMinutes(text)) << text;
  }
  for (const char* text : {"47 13.4", "-47 13.4", "-13.4'", "47", "-47"}) {
    EXPECT_FALSE(hasSignedMinutes(text)) << text;
  }
}

TEST(AngleEntry, TheTypedDigitsAreKeptBeyondADouble) {
  // 180.1 and 59.9 exactly as typed, not as doubles: the distance to 180
  // degrees, 0.1, keeps all its digits.
  const TypedAngle angle = readDegreesAndMinutes("180.1 59.9");
  EXPECT_EQ(scientificText(angle.degrees.exact), "1801e-1");
  EXPECT_EQ(angle.degrees.value, 180.1);
  ASSERT_TRUE(angle.minutes);
  EXPECT_EQ(scientificText(angle.minutes->exact), "599e-1");
}

TEST(AngleEntry, ConversionErrorsOfThePieces) {
  EXPECT_THROW(readDegreesAndMinutes("1E999 5"), RunError);
  EXPECT_THROW(readDegreesAndMinutes("47 1.5%"), RunError);
}

TEST(AngleEntry, TwoNumbersSeparatedByBlanks) {
  for (const char* text : {"12 34", "1 2", "12.5 -3", "12abc 34", "- 12 3", "0 .5"}) {
    EXPECT_TRUE(holdsTwoNumbers(text)) << text;
  }
  for (const char* text : {"", "12", "12'", "12 '", "12 abc", "- 12", "abc 12"}) {
    EXPECT_FALSE(holdsTwoNumbers(text)) << text;
  }
}

}  // namespace
}  // namespace brasswick
