// Every finite number, over every binade, in each notation and for each of
// the seven functions: the only fault is a logarithm whose natural value is
// beyond the largest double, and every angle lies in its function's range
// and is written without a minus sign.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inverse/inverse_functions.h"
#include "inverse/number_entry.h"
#include "numeric/run_error.h"
#include "support/dialogue.h"
#include "support/every_binade.h"

namespace brasswick {
namespace {

// log10 of the largest double.
constexpr double kLargestLogarithm = 308.25471555991675;

double logarithmOf(double typed, double kind) {
  return signedFormToLogarithm(kind == 3 ? tabularToSignedForm(typed) : typed);
}

::testing::AssertionResult anglesAreSound(const TrigConstants& trig, double typed, double kind) {
  InverseEntry entry;
  entry.typedNumber = typed;
  entry.numberKind = kind;
  const auto where = [&] { return ::testing::Message() << typed << " notation " << kind; };
  try {
    naturalFromNotation(entry);
  } catch (const RunError& error) {
    const bool tooLarge = kind != 1 && logarithmOf(typed, kind) > kLargestLogarithm - 1e-12;
    if (error.code() == kOverflow && tooLarge) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where() << ": " << error.message();
  }
  for (int function = 1; function <= 7; ++function) {
    support::Dialogue dialogue;
    try {
      const InverseAngle angle = inverseAngle(function, entry.naturalValue, trig);
      const double limit = function == 1 ? 180 : 90;
      if (!(angle.principalAngle >= 0 && angle.principalAngle <= limit)) {
        return ::testing::AssertionFailure()
               << where() << " function " << function << ": angle " << angle.principalAngle;
      }
      if (function == 1) {
        showTwoAngles(dialogue.console, angle.principalAngle);
      } else {
        showFourAngles(dialogue.console, angle.principalAngle);
      }
    } catch (const RunError& error) {
      return ::testing::AssertionFailure()
             << where() << " function " << function << ": " << error.message();
    }
    for (const std::string& row : dialogue.textRows()) {
      if (row.find('-') != std::string::npos) {
        return ::testing::AssertionFailure() << where() << " function " << function << ": " << row;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(InverseProperty, EveryFiniteNumberInEveryNotationGivesSoundAngles) {
  const TrigConstants trig = makeTrigConstants();
  for (double typed : support::everyBinade()) {
    for (double kind : {1, 2, 3}) EXPECT_TRUE(anglesAreSound(trig, typed, kind));
  }
}

}  // namespace
}  // namespace brasswick
