#include "inverse/number_entry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

struct ConversionCase {
  double typed;
  double kind;
  double signedForm;
  double logarithm;
  double natural;  // to ten significant digits
};

// The worked conversions of the three notations.
constexpr ConversionCase kConversions[] = {
    {8.7, 3, -2.7, -1.3, 0.05011872336},
    {9.69897, 3, -1.69897, -0.30103, 0.4999999950},
    {10.5, 3, 0.5, 0.5, 3.162277660},
    {9, 3, -1, -1, 0.1},
    {10, 3, 0, 0, 1},
    {0, 3, -10, -10, 1e-10},
    {-2.7, 2, -2.7, -1.3, 0.05011872336},
    {-0.3, 2, -0.3, -1.7, 0.01995262315},
    {0.5, 2, 0.5, 0.5, 3.162277660},
    {-1.5, 2, -1.5, -0.5, 0.3162277660},
    {-2, 2, -2, -2, 0.01},
    {0.5, 7, 0.5, 0.5, 3.162277660},
};

TEST(InverseConversion, WorkedTable) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(testing::Message() << c.typed << " kind " << c.kind);
    const double signedForm = c.kind == 3 ? tabularToSignedForm(c.typed) : c.typed;
    EXPECT_NEAR(signedForm, c.signedForm, 1e-13);
    EXPECT_NEAR(signedFormToLogarithm(signedForm), c.logarithm, 1e-13);
    InverseEntry entry{c.typed, notationOfChoice(c.kind)};
    naturalFromNotation(entry);
    EXPECT_TRUE(entry.isLogarithm());
    EXPECT_NEAR(entry.naturalValue, c.natural, c.natural * 1e-9);
  }
}

TEST(InverseConversion, ExactValuesOfTheStepOrder) {
  // Doubles carry the representation error of 8.7 through every step.
  EXPECT_EQ(signedFormToLogarithm(tabularToSignedForm(8.7)), -1.3000000000000007);
  // A negative tabular value goes through the same steps, not x - 10.
  EXPECT_EQ(tabularToSignedForm(-3.5), -12.5);
  EXPECT_EQ(signedFormToLogarithm(-12.5), -11.5);
  // A whole negative number is its own logarithm; 0 and up are unchanged.
  EXPECT_EQ(signedFormToLogarithm(-1), -1);
  EXPECT_EQ(signedFormToLogarithm(-2), -2);
  EXPECT_EQ(signedFormToLogarithm(0), 0);
  EXPECT_EQ(signedFormToLogarithm(2.25), 2.25);
  EXPECT_EQ(signedFormToLogarithm(-0.25), -1.75);
  EXPECT_EQ(tabularToSignedForm(12.25), 2.25);
}

TEST(InverseConversion, OnlyExactlyOneIsNaturalAndOnlyExactlyThreeTabular) {
  for (double typed : {-0.5, 0.0, 5.0, 1e300}) {
    InverseEntry entry{typed, notationOfChoice(1)};
    naturalFromNotation(entry);
    EXPECT_FALSE(entry.isLogarithm());
    EXPECT_EQ(entry.naturalValue, typed);
  }
  // 10.5 is 10^10.5 in the signed notation but 10^0.5 in the tabular one.
  for (double kind : {2.0, 0.0, 1.5, 4.0, -1.0, 2.9999999999999996}) {
    SCOPED_TRACE(kind);
    InverseEntry entry{10.5, notationOfChoice(kind)};
    naturalFromNotation(entry);
    EXPECT_TRUE(entry.isLogarithm());
    EXPECT_NEAR(entry.naturalValue, 3.1622776601683795e10, 1e-4);
  }
  InverseEntry tabular{10.5, notationOfChoice(3)};
  naturalFromNotation(tabular);
  EXPECT_NEAR(tabular.naturalValue, 3.1622776601683795, 1e-15);
}

TEST(InverseConversion, LogarithmBeyondTheDoubleRange) {
  // The natural value is kept in long double: beyond the largest double it
  // is still the value, and beyond the long double range it is infinite.
  InverseEntry beyond{308.26, Notation::kSignedCharacteristic};
  naturalFromNotation(beyond);
  EXPECT_NEAR(static_cast<double>(beyond.naturalValue / 1e308L), 1.8197008586099834, 1e-12);
  InverseEntry far{1e300, Notation::kSignedCharacteristic};
  naturalFromNotation(far);
  EXPECT_TRUE(std::isinf(far.naturalValue));
  InverseEntry largest{308.25, Notation::kSignedCharacteristic};
  naturalFromNotation(largest);
  EXPECT_NEAR(static_cast<double>(largest.naturalValue), 1.7782794100389e308, 1e296);
  // Far below the range the natural value quietly becomes 0.
  InverseEntry tiny{-1e300, Notation::kSignedCharacteristic};
  naturalFromNotation(tiny);
  EXPECT_EQ(tiny.naturalValue, 0);
}

}  // namespace
}  // namespace brasswick
