/*
 * Checks how typed text becomes a number in a notation and then a natural value. readNotatedValue
 * yields the number with its notation, and inverseEntryFor converts that pair. Passing nullopt
 * leaves the notation to the form of the text, with kNatural for a plain number. Refused text has
 * to throw UsageError.
 */
#include "cli/notations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cli/arguments.h"

namespace brasswick {
namespace {

TEST(ReadNotatedValue, ThePagesFormsAreReadInTheirNotations) {
  // The two parts are read as one signed decimal, not added: "-1. .69897" gives -1.69897, although
  // the logarithm it stands for is -1 + .69897 = -0.30103.
  const NotatedValue log = readNotatedValue("-1. .69897", std::nullopt);
  EXPECT_EQ(log.notation, ValueNotation::kLog);
  EXPECT_EQ(log.number, -1.69897);
  const NotatedValue tabular = readNotatedValue(" (9) .69897 ", ValueNotation::kTabular);
  EXPECT_EQ(tabular.notation, ValueNotation::kTabular);
  EXPECT_EQ(tabular.number, 9.69897);
  const NotatedValue positive = readNotatedValue("0. .13430", std::nullopt);
  EXPECT_EQ(positive.notation, ValueNotation::kLog);
  EXPECT_EQ(positive.number, 0.1343);
  EXPECT_EQ(readNotatedValue("(10) .13430", std::nullopt).number, 10.1343);
}

TEST(ReadNotatedValue, OtherTextIsANumberInTheNotationGiven) {
  EXPECT_EQ(readNotatedValue("-1.69897", ValueNotation::kLog).notation, ValueNotation::kLog);
  EXPECT_EQ(readNotatedValue("0.5", std::nullopt).notation, ValueNotation::kNatural);
  // In turn: no blank before the mantissa, a characteristic that is not a number, a letter among
  // the mantissa's digits, and a blank before the first point.
  for (const char* refused : {"(9).69897", "(x) .5", "-1. .6a", "1 . .5"}) {
    EXPECT_THROW(readNotatedValue(refused, std::nullopt), UsageError) << refused;
  }
  // Parentheses mark the tabular form, so asking for kLog contradicts the text and is refused
  // rather than overruled.
  EXPECT_THROW(readNotatedValue("(9) .69897", ValueNotation::kLog), UsageError);
}

TEST(InverseEntryFor, EachNotationGivesItsNaturalValue) {
  // 10^-0.30103 = 0.4999999950 (mpmath, 10 digits), in all three logarithm
  // notations; a natural value is taken as it is. The page's tabular form
  // "(%-1) .27963" is the logarithm -11 + .27963: 10^-10.72037 =
  // 1.9038380e-11.
  const auto natural = [](std::string_view text, ValueNotation notation) {
    return inverseEntryFor(readNotatedValue(text, notation)).naturalValue;
  };
  EXPECT_NEAR(natural("-1.69897", ValueNotation::kLog), 0.4999999950, 1e-10);
  EXPECT_NEAR(natural("9.69897", ValueNotation::kTabular), 0.4999999950, 1e-10);
  EXPECT_NEAR(natural("-0.30103", ValueNotation::kLog10), 0.4999999950, 1e-10);
  EXPECT_NEAR(natural("(%-1) .27963", ValueNotation::kTabular), 1.9038380e-11, 1e-17);
  // The entry keeps the typed logarithm beside the converted value, so typedNumber must still be
  // -0.30103 after the conversion.
  const InverseEntry log10 = inverseEntryFor(readNotatedValue("-0.30103", ValueNotation::kLog10));
  EXPECT_TRUE(log10.isLogarithm());
  EXPECT_EQ(log10.typedNumber, -0.30103);
  const InverseEntry entry = inverseEntryFor(readNotatedValue("0.5", std::nullopt));
  EXPECT_EQ(entry.naturalValue, 0.5);
  EXPECT_FALSE(entry.isLogarithm());
}

TEST(ReadNotation, NamesItsFour) {
  for (const ValueNotation notation : {ValueNotation::kNatural, ValueNotation::kLog,
                                       ValueNotation::kTabular, ValueNotation::kLog10}) {
    EXPECT_EQ(readNotation(notationName(notation)), notation);
  }
  EXPECT_THROW(readNotation("decimal"), UsageError);
}

}  // namespace
}  // namespace brasswick
