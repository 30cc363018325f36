/*
 * Checks the text of an angle in degrees and tenths of minutes. The screen tests write through a
 * Dialogue's console and compare its rows with text from withDegreeSign. The append test takes
 * angleText as its reference, so the layout itself is pinned by the screen cases.
 */
#include "angle/show_angle.h"

#include <gtest/gtest.h>

#include <string>

#include "angle/screen_text.h"
#include "console/code_page.h"
#include "support/dialogue.h"

namespace brasswick {
namespace {

using support::Dialogue;
using support::withDegreeSign;

std::string shownAngle(double degrees) {
  Dialogue dialogue;
  showAngle(dialogue.console, degrees);
  return dialogue.screen.row(1);
}

TEST(AngleShowAngle, DegreesAndMinutesToATenth) {
  // Minutes that round to 60.0 carry into the degrees: 30.99999 has 59.9994 minutes and shows as
  // 31 degrees. For the sign, -0.0008 is -0.048 minutes and rounds to zero, while -0.00085 is
  // -0.051 and rounds to -0.1.
  const struct {
    double degrees;
    const char* text;
  } cases[] = {
      {30, "  30°00.0'"},
      {45.5, "  45°30.0'"},
      {90, "  90°00.0'"},
      {-12.5, "- 12°30.0'"},
      {0.0016666667070239782, "   0°00.1'"},
      {0.165, "   0°09.9'"},
      {0.16666, "   0°10.0'"},
      {30.99999, "  31°00.0'"},
      {359.9999, " 360°00.0'"},
      {0, "   0°00.0'"},
      {-0.0, "   0°00.0'"},
      {120.5, " 120°30.0'"},
      {29.5, "  29°30.0'"},
      {-0.25, "-  0°15.0'"},
      // A negative angle that shows as zero has no sign.
      {-6e-17, "   0°00.0'"},
      {-0.0008, "   0°00.0'"},
      {-0.00085, "-  0°00.1'"},
      {10.00833333, "  10°00.5'"},
      {999.99, " 999°59.4'"},
      {1000, " %1000°00.0'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shownAngle(c.degrees), withDegreeSign(c.text)) << c.degrees;
  }
}

TEST(AngleShowAngle, LeavesTheLineOpen) {
  Dialogue dialogue;
  dialogue.console.writeText("ANGLE =");
  showAngle(dialogue.console, 30);
  dialogue.console.writeText("X");
  EXPECT_EQ(dialogue.screen.row(1), withDegreeSign("ANGLE =  30°00.0'X"));
  // An empty second row shows that no line break followed the angle.
  EXPECT_EQ(dialogue.screen.row(2), "");
}

// The table writes the angle in the output's encoding after the row's text.
TEST(AngleShowAngle, AppendsWithTheDegreeSignGiven) {
  for (double degrees : {30.0, -12.5, 0.0, 359.9999, -0.0008, 1000.0}) {
    std::string out = "row ";
    appendAngleText(out, degrees, "\xC2\xB0");
    std::string expected = angleText(degrees);
    // Swaps one byte for the two of UTF-8; without a sign to find, replace would throw.
    expected.replace(expected.find(kDegreeSign), 1, "\xC2\xB0");
    EXPECT_EQ(out, "row " + expected) << degrees;
  }
}

}  // namespace
}  // namespace brasswick
