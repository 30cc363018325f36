// The page of every finite angle, over every binade as degrees and as
// minutes, is written whole, without a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angle/function_table.h"
#include "dialogue/calculator.h"
#include "numeric/run_error.h"
#include "support/decimals.h"
#include "support/dialogue.h"
#include "support/every_binade.h"

namespace brasswick {
namespace {

// Writes the page of degrees and minutes; false when it stopped with a fault.
::testing::AssertionResult pageIsWhole(Calculator& calculator, support::Dialogue& dialogue,
                                       double degrees, double minutes) {
  dialogue.console.clearScreen();
  try {
    showFunctionPage(calculator, support::decimalNear(degrees), support::decimalNear(minutes));
  } catch (const RunError& error) {
    return ::testing::AssertionFailure()
           << degrees << " deg " << minutes << " min: " << error.message();
  }
  const std::vector<std::string> rows = dialogue.textRows();
  if (!rows[21].starts_with("LOG  COSINE =  ")) {
    return ::testing::AssertionFailure() << degrees << " deg " << minutes << " min: page cut short";
  }
  return ::testing::AssertionSuccess();
}

TEST(AnglePageProperty, EveryFiniteAngleGivesTheWholePage) {
  support::Dialogue dialogue;
  Calculator calculator{dialogue.console, {}};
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
