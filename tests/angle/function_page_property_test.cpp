// The page of every finite angle, over every binade as degrees and as
// minutes, is written whole: the only fault is a sum of degrees and minutes
// beyond the largest double.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "angle/function_table.h"
#include "dialogue/calculator.h"
#include "numeric/run_error.h"
#include "support/dialogue.h"
#include "support/every_binade.h"

namespace brasswick {
namespace {

// Writes the page of degrees and minutes; false when it stopped with a fault
// other than "Overflow" for a sum beyond the double range.
::testing::AssertionResult pageIsWhole(Calculator& calculator, support::Dialogue& dialogue,
                                       double degrees, double minutes) {
  const bool sumOverflows =
      std::isinf(static_cast<double>(static_cast<long double>(minutes) / 60 + degrees));
  dialogue.console.clearScreen();
  try {
    showFunctionPage(calculator, pageAngle(degrees, minutes));
  } catch (const RunError& error) {
    if (error.code() == kOverflow && sumOverflows) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << degrees << " deg " << minutes << " min: " << error.message();
  }
  if (sumOverflows) {
    return ::testing::AssertionFailure() << degrees << " deg " << minutes << " min: no overflow";
  }
  const std::vector<std::string> rows = dialogue.textRows();
  if (!rows[21].starts_with("LOG  COSINE =  ")) {
    return ::testing::AssertionFailure() << degrees << " deg " << minutes << " min: page cut short";
  }
  return ::testing::AssertionSuccess();
}

TEST(AnglePageProperty, EveryFiniteAngleGivesTheWholePage) {
  support::Dialogue dialogue;
  Calculator calculator{dialogue.console, makeTrigConstants(), {}};
  const std::vector<double> values = support::everyBinade();
  for (const char* fraction : {".#####", ".###########"}) {
    calculator.state.fractionPattern = fraction;
    for (double v : values) {
      EXPECT_TRUE(pageIsWhole(calculator, dialogue, v, 0));
      EXPECT_TRUE(pageIsWhole(calculator, dialogue, 0, v));
      EXPECT_TRUE(pageIsWhole(calculator, dialogue, v, v));
      EXPECT_TRUE(pageIsWhole(calculator, dialogue, v, -v));
    }
  }
}

}  // namespace
}  // namespace brasswick
