/*
 * Checks parseWords against one small option table: which words become options, which become
 * values and which stay operands. Accepted forms and refused ones are two parameterized suites,
 * each a list of word lists with the expected outcome. Separate tests cover help, which overrides
 * errors, and repeated parsing, which must carry nothing over.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"

namespace brasswick {
namespace {

// Each entry gives the short letter (0 for none), the long name and whether a value must follow.
// The names are chosen to overlap: "notation" and "nocsv" both begin with n, so "--n" is
// ambiguous, while "--pl" and "--c" each match a single name.
constexpr std::array<KnownOption, 5> kOptions = {{
    {'h', "help", false},
    {'p', "places", true},
    {'n', "notation", true},
    {0, "csv", false},
    {0, "nocsv", false},
}};

struct FormCase {
  // The views point into string literals, which last for the whole run, so a case can be copied
  // and kept by the test framework without owning its text.
  std::vector<std::string_view> words;
  std::vector<std::string_view> operands;
  std::string_view places;  // "" when not given
  std::string_view notation;
  bool csv;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of FormCase. The bar before each word keeps word boundaries visible: "-p", "7",
// "47" prints as |-p|7|47.
void PrintTo(const FormCase& c, std::ostream* out) {
  for (const std::string_view word : c.words) *out << '|' << word;
}

class OptionForms : public testing::TestWithParam<FormCase> {};

TEST_P(OptionForms, GiveTheirValuesAndLeaveTheOperandsInOrder) {
  const FormCase& c = GetParam();
  const ParsedWords parsed = parseWords(c.words, kOptions);
  EXPECT_EQ(parsed.operands, c.operands);
  // The empty fallback is what the table's "" stands for, so an option that was not given compares
  // equal to it.
  EXPECT_EQ(parsed.option("places", ""), c.places);
  EXPECT_EQ(parsed.option("notation", ""), c.notation);
  EXPECT_EQ(parsed.has("csv"), c.csv);
}

using V = std::vector<std::string_view>;

// A dash followed by a digit or a point starts a number, not an option, so "-.5" and "-47" stay
// operands. After "-p" the next word is taken as its value whatever it looks like, which is how
// "-5" and "-9" get there. Operands may stand between options and keep their order.
INSTANTIATE_TEST_SUITE_P(
    Words, OptionForms,
    testing::Values(
        FormCase{V{"--places=7", "47"}, V{"47"}, "7", "", false},
        FormCase{V{"--places", "7", "47"}, V{"47"}, "7", "", false},
        FormCase{V{"-p7", "47"}, V{"47"}, "7", "", false},
        FormCase{V{"-p", "7", "47"}, V{"47"}, "7", "", false},
        FormCase{V{"47", "-p", "7"}, V{"47"}, "7", "", false},
        FormCase{V{"47", "-p", "7", "52", "--csv", "53"}, V{"47", "52", "53"}, "7", "", true},
        FormCase{V{"--pl=9", "1"}, V{"1"}, "9", "", false},              // a unique abbreviation
        FormCase{V{"--pl", "-9", "1"}, V{"1"}, "-9", "", false},         // ... taking the next word
        FormCase{V{"-p", "7", "-p", "9", "1"}, V{"1"}, "9", "", false},  // the last counts
        // Negative numbers are operands; after an option that takes a value
        // they are its value.
        FormCase{V{"sin", "-1.69897", "-n", "log"}, V{"sin", "-1.69897"}, "", "log", false},
        FormCase{V{"-.5", "-p", "-5"}, V{"-.5"}, "-5", "", false},
        FormCase{V{"-47", "-0"}, V{"-47", "-0"}, "", "", false},
        FormCase{V{"-"}, V{"-"}, "", "", false},
        // "--" ends the options: what follows is an operand, "-inf" too.
        FormCase{V{"--", "-47"}, V{"-47"}, "", "", false},
        FormCase{V{"-p", "7", "--", "-inf", "--csv"}, V{"-inf", "--csv"}, "7", "", false},
        FormCase{V{"--notation=log10", "--csv", "x"}, V{"x"}, "", "log10", true},
        FormCase{V{}, V{}, "", "", false}));

struct RefusedCase {
  std::vector<std::string_view> words;
  std::string_view message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  for (const std::string_view word : c.words) *out << '|' << word;
}

class RefusedOptions : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, AreUsageErrorsThatNameTheOption) {
  try {
    parseWords(GetParam().words, kOptions);
    // Reached only when parseWords returns normally; without it, a wrongly accepted line would
    // pass the test unnoticed.
    ADD_FAILURE() << "not refused";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.message, GetParam().message);
  }
}

// "-inf" is read as a group of short options and fails at its first letter, i, which is why such
// an operand needs "--" before it. An abbreviation is reported by its full name, so "--pl" yields
// '--places'. The escape byte in the last case must come back as the four visible characters \x1B,
// so that the message cannot send a control sequence to the terminal.
INSTANTIATE_TEST_SUITE_P(
    Words, RefusedOptions,
    testing::Values(RefusedCase{V{"-x"}, "invalid option -- 'x'"},
                    RefusedCase{V{"1", "--bogus=3"}, "unrecognized option '--bogus=3'"},
                    RefusedCase{V{"-inf"}, "invalid option -- 'i'"},
                    RefusedCase{V{"1", "-p"}, "option requires an argument -- 'p'"},
                    RefusedCase{V{"--places"}, "option '--places' requires an argument"},
                    RefusedCase{V{"--pl"}, "option '--places' requires an argument"},
                    RefusedCase{V{"--csv=yes"}, "option '--csv' doesn't allow an argument"},
                    RefusedCase{V{"--c=yes"}, "option '--csv' doesn't allow an argument"},
                    RefusedCase{V{"--places=7", "-q7"}, "invalid option -- 'q'"},
                    RefusedCase{V{"--n=3"},
                                "option '--n=3' is ambiguous; possibilities: "
                                "'--notation' '--nocsv'"},
                    RefusedCase{V{"--\x1B[2J"}, "unrecognized option '--\\x1B[2J'"}));

TEST(HelpOption, AnywhereWinsOverWhatIsRefused) {
  EXPECT_TRUE(parseWords(V{"47", "--help"}, kOptions).has("help"));
  // Help must win over an error on either side of it: an unknown option before "-h" and a "-p"
  // without its value after it.
  EXPECT_TRUE(parseWords(V{"--bogus", "-h", "-p"}, kOptions).has("help"));
}

TEST(ParseWords, StartsAfreshEachTime) {
  // getopt_long keeps its place between calls; a second parse must not
  // begin where the first stopped.
  const V words = {"-p", "7", "1", "2"};
  for (int run = 0; run < 3; ++run) {
    const ParsedWords parsed = parseWords(words, kOptions);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(parsed.operands, (V{"1", "2"}));
    EXPECT_EQ(parsed.option("places", ""), "7");
  }
}

}  // namespace
}  // namespace brasswick
