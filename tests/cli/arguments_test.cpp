/*
 * Checks how typed text turns into angles, function names, decimal places and table ranges, and
 * how a string is escaped for showing. The angle, row-count and escaping checks take their cases
 * from small structs, which a PrintTo overload names in a failure report. Expected angles go
 * through support::typed and are compared as decimals, not as doubles. The row counts build their
 * ranges with readAngle, so a change in how angles are read can show up there too.
 */
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/table.h"
#include "numeric/run_error.h"
#include "support/decimals.h"

namespace brasswick {
namespace {

// Both expected parts carry the angle's sign: "-30:30" gives -30 and -30, so that -30 + -30/60 is
// -30.5 and not -29.5.
struct AngleCase {
  const char* text;
  const char* degrees;  // exactly as typed
  const char* minutes;
};

// The bars make leading and trailing blanks visible, as in | 47 : 13.4 |.
void PrintTo(const AngleCase& c, std::ostream* out) { *out << '|' << c.text << '|'; }

class ReadAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(ReadAngle, GivesDegreesAndMinutesAsTyped) {
  const AngleArgument angle = readAngle(GetParam().text, "the angle");
  // Equality is of value, not of spelling: "1e2" must compare equal to 100.
  EXPECT_EQ(compare(angle.degrees, support::typed(GetParam().degrees)), 0);
  EXPECT_EQ(compare(angle.minutes, support::typed(GetParam().minutes)), 0);
}

// One literal is split after \xB0 because a hex escape takes in the hex digits that follow, so 13
// would join it. Minutes are not carried into degrees: "0:90" stays 0 and 90. &H marks a
// hexadecimal number, here 1 * 16 + 15 = 31.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadAngle,
    testing::Values(AngleCase{"47", "47", "0"}, AngleCase{"47.2233", "47.2233", "0"},
                    AngleCase{"47:13.4", "47", "13.4"}, AngleCase{"47°13.4'", "47", "13.4"},
                    AngleCase{"47°13.4", "47", "13.4"},
                    AngleCase{"47\xB0"
                              "13.4",
                              "47", "13.4"},
                    AngleCase{"47 13.4", "47", "13.4"}, AngleCase{" 47 : 13.4 ", "47", "13.4"},
                    AngleCase{"47\t13.4", "47", "13.4"}, AngleCase{"47°", "47", "0"},
                    AngleCase{"-30:30", "-30", "-30"}, AngleCase{"-47°13.4'", "-47", "-13.4"},
                    AngleCase{"13.4'", "0", "13.4"}, AngleCase{"-13.4'", "0", "-13.4"},
                    AngleCase{"0:90", "0", "90"}, AngleCase{"1e2", "100", "0"},
                    AngleCase{"&H1F:0", "31", "0"}));

class ReadAngleRefused : public testing::TestWithParam<const char*> {};

// A separator needs minutes after it, and the minutes take no sign of their own: "47:-13.4" is
// refused, since the sign in front of the degrees covers both parts.
TEST_P(ReadAngleRefused, IsAUsageError) {
  EXPECT_THROW(readAngle(GetParam(), "the angle"), UsageError);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadAngleRefused,
                         testing::Values("", " ", "abc", "47:", "47:1:2", "47 13 2", "47°13°",
                                         "12abc", "1,5", "47:x", "47:-13.4", "-47 -13.4"));

TEST(ReadFunction, FullAndShortNamesInEitherCase) {
  using F = TrigFunction;
  const std::vector<std::pair<std::string_view, F>> names = {
      {"haversine", F::kHaversine}, {"hav", F::kHaversine},
      {"sine", F::kSine},           {"sin", F::kSine},
      {"cosecant", F::kCosecant},   {"csc", F::kCosecant},
      {"cosec", F::kCosecant},      {"tangent", F::kTangent},
      {"tan", F::kTangent},         {"cotangent", F::kCotangent},
      {"cot", F::kCotangent},       {"cotan", F::kCotangent},
      {"secant", F::kSecant},       {"sec", F::kSecant},
      {"cosine", F::kCosine},       {"cos", F::kCosine},
      {"SINE", F::kSine},           {"Cos", F::kCosine}};
  for (const auto& [name, function] : names) EXPECT_EQ(readFunction(name), function) << name;
  // Only whole names count: "si" is the start of a name and "sines" runs past one, and both are
  // refused.
  for (std::string_view unknown : {"", "si", "arcsin", "sines", "cosh"}) {
    EXPECT_THROW(readFunction(unknown), UsageError) << unknown;
  }
}

TEST(ReadPlaces, WholeNumbersFromFiveToEleven) {
  EXPECT_EQ(readPlaces("5"), 5);
  EXPECT_EQ(readPlaces("11"), 11);
  EXPECT_EQ(readPlaces("7.0"), 7);
  // The text is judged by its value, so 7.0 passes and 5.5 does not. 1e999 has to end as a
  // UsageError here, unlike in numberIn, which throws a RunError for it.
  for (std::string_view refused : {"4", "12", "5.5", "-7", "seven", "", "1e999"}) {
    EXPECT_THROW(readPlaces(refused), UsageError) << refused;
  }
}

// A number or nothing, as a book reads its degrees and step; one beyond the
// double range is still the computation's refusal.
TEST(NumberIn, GivesTheWholeTextsNumberOrNothing) {
  EXPECT_EQ(numberIn(" 0.5 "), 0.5);
  EXPECT_EQ(numberIn("&H1F"), 31);
  for (std::string_view none : {"", " ", "-", "1e", "30:30", "7x"}) {
    EXPECT_FALSE(numberIn(none).has_value()) << none;
  }
  EXPECT_THROW(numberIn("1e999"), RunError);
}

struct RowsCase {
  const char* from;
  const char* to;
  const char* step;
  long rows;
};

void PrintTo(const RowsCase& c, std::ostream* out) {
  *out << c.from << ".." << c.to << " every " << c.step;
}

class TableRows : public testing::TestWithParam<RowsCase> {};

// The count is the whole steps that fit, plus one for FROM. From 0 to 1 degree by 7 minutes is 60
// / 7, so 8 steps and 9 rows, the last at 56 minutes; TO gets no extra row when the steps miss it.
TEST_P(TableRows, CountFromFromToToInclusive) {
  TableRequest request;
  request.from = readAngle(GetParam().from, "FROM");
  request.to = readAngle(GetParam().to, "TO");
  request.stepMinutes = support::typed(GetParam().step);
  EXPECT_EQ(tableRows(request), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Ranges, TableRows,
                         testing::Values(RowsCase{"0", "360", "1", 21601},
                                         RowsCase{"29:58", "30:02", "1", 5},
                                         RowsCase{"0", "1", "7", 9},
                                         RowsCase{"0", "0:1", "0.1", 11},
                                         RowsCase{"47", "47", "1", 1}, RowsCase{"0", "1", "60", 2},
                                         RowsCase{"-1", "1", "30", 5},
                                         // Steps beyond a long double's range.
                                         RowsCase{"0", "0:1e-30000", "1e-30000", 2},
                                         RowsCase{"0", "0:3e-400", "1e-400", 4}));

TEST(TableRows, RefusesARangeBackwardsAndAStepNotAboveZero) {
  TableRequest request;
  request.from = readAngle("10", "FROM");
  request.to = readAngle("5", "TO");
  EXPECT_THROW(tableRows(request), UsageError);
  // A forward range now, so that only the step can cause the refusals below.
  request.to = readAngle("20", "TO");
  for (const char* step : {"0", "-1"}) {
    request.stepMinutes = support::typed(step);
    EXPECT_THROW(tableRows(request), UsageError) << step;
  }
}

// Strings rather than char pointers, since one case holds a NUL that would end a C string early.
struct ShownCase {
  std::string text;
  std::string shown;
};

// Prints the expected form, as the raw text may hold control bytes that would act on the terminal.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.shown; }

class ShownText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, KeepsWhatATerminalShowsAsTextAndEscapesTheRest) {
  EXPECT_EQ(shownText(GetParam().text), GetParam().shown);
}

// A backslash is doubled so that typed text cannot pass for an escape. The length limit counts
// characters, not bytes: 63 x and one degree sign make 64 characters in 65 bytes, so the second
// degree sign gives way to the dots. A text of exactly 64 gets none.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ShownText,
    testing::Values(ShownCase{"47:13.4", "47:13.4"},
                    ShownCase{"47\xC2\xB0"
                              "13.4'",
                              "47\xC2\xB0"
                              "13.4'"},  // the degree sign
                    ShownCase{"\xE2\x88\x9E \xF0\x9F\xA7\xAD", "\xE2\x88\x9E \xF0\x9F\xA7\xAD"},
                    ShownCase{"\x1B[2J", "\\x1B[2J"},
                    ShownCase{std::string("30\0x", 4), "30\\x00x"},
                    ShownCase{"a\tb\r\n\x7F", "a\\x09b\\x0D\\x0A\\x7F"},
                    ShownCase{"\xC2\x9B"
                              "2J",
                              "\\xC2\\x9B"
                              "2J"},                                        // C1 control
                    ShownCase{"47\xB0", "47\\xB0"},                         // Latin-1
                    ShownCase{"\xC0\xAF", "\\xC0\\xAF"},                    // overlong "/"
                    ShownCase{"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
                    ShownCase{"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
                    ShownCase{"\xE2\x88", "\\xE2\\x88"},                    // cut short
                    ShownCase{"a\\b", "a\\\\b"},
                    ShownCase{std::string(64, 'x'), std::string(64, 'x')},
                    ShownCase{std::string(1 << 20, 'x'), std::string(64, 'x') + "..."},
                    ShownCase{std::string(63, 'x') + "\xC2\xB0\xC2\xB0",
                              std::string(63, 'x') + "\xC2\xB0..."}));

}  // namespace
}  // namespace brasswick
