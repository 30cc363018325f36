#include "angle/show_logarithm.h"

#include <gtest/gtest.h>

#include <string>

#include "support/dialogue.h"

namespace brasswick {
namespace {

using support::Dialogue;

std::string shownLogarithm(double logarithm, std::string_view fractionPattern = ".#####") {
  Dialogue dialogue;
  showLogarithm(dialogue.console, exactly(logarithm), fractionPattern);
  return dialogue.screen.row(1);
}

TEST(AngleShowLogarithm, BothCharacteristicNotations) {
  const struct {
    double logarithm;
    const char* text;
  } cases[] = {
      {-0.3010299956639812, "-1. .69897 OR (9) .69897"},
      {0.3010299956639812, " 0. .30103 OR (10) .30103"},
      {0, " 0. .00000 OR (10) .00000"},
      {-1.301029995663981, "-2. .69897 OR (8) .69897"},
      {1.3979400086720375, " 1. .39794 OR (11) .39794"},
      {-1.1740075388613216, "-2. .82599 OR (8) .82599"},
      {-9.674607712037256, "-10. .32539 OR (0) .32539"},
      {12.5, "12. .50000 OR (22) .50000"},
      // Below -10 the tabular characteristic is negative, too wide for "(#) ".
      {-10.5, "-11. .50000 OR (%-1) .50000"},
      // A mantissa that rounds up to 1 carries into the characteristic.
      {0.999999, " 1. .00000 OR (11) .00000"},
      {-0.000001, " 0. .00000 OR (10) .00000"},
      {123.25, "%123. .25000 OR (%133) .25000"},
      {-123.75, "-%124. .25000 OR (%-114) .25000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shownLogarithm(c.logarithm), c.text) << c.logarithm;
  }
}

TEST(AngleShowLogarithm, MantissaHasTheChosenDecimalPlaces) {
  EXPECT_EQ(shownLogarithm(-0.3010299956639812, ".#######"), "-1. .6989700 OR (9) .6989700");
  EXPECT_EQ(shownLogarithm(1.3979400086720375, ".###########"),
            " 1. .39794000867 OR (11) .39794000867");
}

// A negative whole logarithm keeps its own characteristic with the mantissa
// 0, so the text still stands for it; a negative logarithm too close to 0 to
// leave a mantissa below 1 is written as 0.
TEST(AngleShowLogarithm, NegativeWholeLogarithmHasMantissaZero) {
  EXPECT_EQ(shownLogarithm(-12), "-12. .00000 OR (%-2) .00000");
  EXPECT_EQ(shownLogarithm(-1), "-1. .00000 OR (9) .00000");
  EXPECT_EQ(shownLogarithm(-10), "-10. .00000 OR (0) .00000");
  EXPECT_EQ(shownLogarithm(-4.8e-17), " 0. .00000 OR (10) .00000");
}

// The carry goes into the characteristic in the layout of its new sign and
// width; a characteristic too wide for its pattern keeps the overflow form.
TEST(AngleShowLogarithm, MantissaRoundingUpToOneCarries) {
  const struct {
    double logarithm;
    const char* fraction;
    const char* text;
  } cases[] = {
      {-0.0000001, ".#####", " 0. .00000 OR (10) .00000"},
      {-1.0000001, ".#####", "-1. .00000 OR (9) .00000"},
      {1.9999999, ".#####", " 2. .00000 OR (12) .00000"},
      {9.999996, ".#####", "10. .00000 OR (20) .00000"},
      {-9.000003, ".#####", "-9. .00000 OR (1) .00000"},
      {-10.000001, ".#####", "-10. .00000 OR (0) .00000"},
      {-11.000001, ".#####", "-11. .00000 OR (%-1) .00000"},
      {99.9999999, ".#####", "%100. .00000 OR (%110) .00000"},
      {-100.0000001, ".#####", "-%100. .00000 OR (%-90) .00000"},
      // Just short of the carry at five places, and at eleven.
      {-0.0000051, ".#####", "-1. .99999 OR (9) .99999"},
      {-0.0000001, ".###########", "-1. .99999990000 OR (9) .99999990000"},
      {-1e-12, ".###########", " 0. .00000000000 OR (10) .00000000000"},
      {0.999999999999, ".###########", " 1. .00000000000 OR (11) .00000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shownLogarithm(c.logarithm, c.fraction), c.text) << c.logarithm << " " << c.fraction;
  }
}

TEST(AngleShowLogarithm, LeavesTheLineOpen) {
  Dialogue dialogue;
  dialogue.console.writeText("LOG  SINE   =  ");
  showLogarithm(dialogue.console, exactly(-0.3010299956639812), ".#####");
  dialogue.console.writeText("X");
  EXPECT_EQ(dialogue.screen.row(1), "LOG  SINE   =  -1. .69897 OR (9) .69897X");
  EXPECT_EQ(dialogue.screen.row(2), "");
}

// The pieces as the table takes them, each after text already there; the
// carry looks only at the mantissa's own text.
TEST(AngleShowLogarithm, AppendsThePiecesAfterTheText) {
  const Pattern fraction(".#####");
  std::string out = "%";
  EXPECT_EQ(appendMantissa(out, exactly(-0.3010299956639812), fraction), -1);
  EXPECT_EQ(out, "%.69897");
  EXPECT_EQ(appendMantissa(out, exactly(9.999996), fraction), 10);
  EXPECT_EQ(out, "%.69897.00000");
  appendSignedCharacteristic(out, -1);
  appendTabularCharacteristic(out, -1);
  appendSignedCharacteristic(out, 10);
  appendTabularCharacteristic(out, -11);
  EXPECT_EQ(out, "%.69897.00000-1. (9) 10. (%-1) ");
}

}  // namespace
}  // namespace brasswick
