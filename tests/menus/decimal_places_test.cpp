/*
 * Calls setDecimalPlaces directly on an in-memory console, without the menu: answers are typed
 * first, then the call runs and leaves the accepted places and the fraction pattern in the
 * calculator's state. The typed lines must include one acceptable answer, or the call would run
 * out of input.
 */
#include "menus/decimal_places.h"

#include <gtest/gtest.h>

#include <string>

#include "support/dialogue.h"

namespace brasswick {
namespace {

using support::Dialogue;

TEST(DecimalPlacesTest, PatternHasOneMarkPerWholePlace) {
  struct Case {
    const char* typed;
    std::size_t marks;
  };
  // A fraction is dropped, not rounded: 10.9 gives 10 marks, where rounding would give 11.
  const Case cases[] = {{"5", 5}, {"5.5", 5}, {"6", 6}, {"7", 7}, {"10.9", 10}, {"11", 11}};
  for (const Case& c : cases) {
    Dialogue d;
    Calculator calculator{d.console, {}};
    calculator.state.fractionPattern = ".###########";  // rebuilt from "." every time
    d.keyboard.type(std::string(c.typed) + "\r");
    setDecimalPlaces(calculator);
    EXPECT_EQ(calculator.state.fractionPattern, "." + std::string(c.marks, '#')) << c.typed;
    EXPECT_EQ(d.screen.row(1), "");  // left on a cleared screen
  }
}

TEST(DecimalPlacesTest, OutOfRangeValuesAreRefusedUntilOneFits) {
  Dialogue d;
  Calculator calculator{d.console, {}};
  // The bare Enter keeps the value on offer, by then the refused 11.0001, so it is refused too and
  // only 9 ends the loop.
  for (const char* typed : {"4.99\r", "11.0001\r", "\r", "9\r"}) d.keyboard.type(typed);
  setDecimalPlaces(calculator);
  EXPECT_EQ(calculator.state.decimalPlaces, 9);
  EXPECT_EQ(calculator.state.fractionPattern, ".#########");
}

}  // namespace
}  // namespace brasswick
