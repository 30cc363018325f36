// Every finite number, over every binade, in each notation and for each of
// the seven functions: no fault, no angle only for a magnitude outside the
// function's range, and every angle lies in its function's range
// and is written without a minus sign.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "inverse/inverse_functions.h"
#include "inverse/number_entry.h"
#include "numeric/run_error.h"
#include "support/dialogue.h"
#include "support/every_binade.h"

namespace brasswick {
namespace {

::testing::AssertionResult anglesAreSound(double typed, double kind) {
  InverseEntry entry;
  entry.typedNumber = typed;
  entry.notation = notationOfChoice(kind);
  const auto where = [&] { return ::testing::Message() << typed << " notation " << kind; };
  try {
    naturalFromNotation(entry);
  } catch (const RunError& error) {
    return ::testing::AssertionFailure() << where() << ": " << error.message();
  }
  const long double magnitude = std::fabs(entry.naturalValue);
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    const TrigFunction function = names.function;
    support::Dialogue dialogue;
    try {
      const std::optional<long double> angle = inverseAngle(function, entry.naturalValue);
      // Only a magnitude outside the function's range has no angle.
      const bool boundedAboveByOne = function == TrigFunction::kHaversine ||
                                     function == TrigFunction::kSine ||
                                     function == TrigFunction::kCosine;
      const bool boundedBelowByOne =
          function == TrigFunction::kSecant || function == TrigFunction::kCosecant;
      const bool possible =
          !(boundedAboveByOne && magnitude > 1) && !(boundedBelowByOne && magnitude < 1);
      if (angle.has_value() != possible) {
        return ::testing::AssertionFailure()
               << where() << " " << names.longName << ": " << (possible ? "no angle" : "an angle");
      }
      if (!angle) continue;
      const long double limit = function == TrigFunction::kHaversine ? 180 : 90;
      if (!(*angle >= 0 && *angle <= limit)) {
        return ::testing::AssertionFailure()
               << where() << " " << names.longName << ": angle " << static_cast<double>(*angle);
      }
      if (function == TrigFunction::kHaversine) {
        showTwoAngles(dialogue.console, *angle);
      } else {
        showFourAngles(dialogue.console, *angle);
      }
    } catch (const RunError& error) {
      return ::testing::AssertionFailure()
             << where() << " " << names.longName << ": " << error.message();
    }
    for (const std::string& row : dialogue.textRows()) {
      if (row.find('-') != std::string::npos) {
        return ::testing::AssertionFailure() << where() << " " << names.longName << ": " << row;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(InverseProperty, EveryFiniteNumberInEveryNotationGivesSoundAngles) {
  for (double typed : support::everyBinade()) {
    for (double kind : {1, 2, 3}) EXPECT_TRUE(anglesAreSound(typed, kind));
  }
}

}  // namespace
}  // namespace brasswick
