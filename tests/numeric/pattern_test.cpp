#include "numeric/pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

struct PatternCase {
  const char* pattern;
  double value;
  const char* expected;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << '"' << c.pattern << "\" with " << c.value;
}

class PatternTable : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternTable, WritesExactText) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(formatPattern(c.pattern, c.value), c.expected);
}

// The results the program's screens depend on, one row per pattern use.
INSTANTIATE_TEST_SUITE_P(
    PatternWorkedValues, PatternTable,
    testing::Values(PatternCase{"####.#####", 0.0669872981077807, "   0.06699"},
                    PatternCase{"####.#####", 0, "   0.00000"},
                    PatternCase{"####.#####", -1.5, "  -1.50000"},
                    PatternCase{"####.#####", 0.000006, "   0.00001"},
                    PatternCase{"####.#####", 0.000004, "   0.00000"},
                    PatternCase{"####.#####", -0.000001, "  -0.00000"},
                    PatternCase{"####.#####", 1234.5, "1234.50000"},
                    PatternCase{"####.#####", 9999.999996, "%10000.00000"},
                    PatternCase{"####.#####", 12345.5, "%12345.50000"},
                    PatternCase{"####.#####", -1234.5, "%-1234.50000"},
                    PatternCase{"####.#####", 1234567890.1234567, "% 123.45679D+07"},
                    PatternCase{"####.#####", 1.5e12, "% 150.00000D+10"},
                    PatternCase{"#####.#####", 3437.7467707849396, " 3437.74677"},
                    PatternCase{"######.#####", -123.25, "  -123.25000"},
                    PatternCase{"######.#####", 1e120, "% 10000.00000D+%6"},
                    PatternCase{"######.###########", 1.0 / 3.0, "     0.33333333333"},
                    PatternCase{".#####", 0.6989700043360189, ".69897"},
                    PatternCase{".#####", 0.5, ".50000"}, PatternCase{".#####", 0, ".00000"},
                    PatternCase{".#####", 0.999994, ".99999"},
                    PatternCase{".#####", 0.999999, "%1.00000"},
                    PatternCase{".#####", -0.5, "%-.50000"}, PatternCase{"###", 0, "  0"},
                    PatternCase{"###", 30, " 30"}, PatternCase{"###", 1000, "%1000"},
                    PatternCase{"###", 12345678, "% 12D+06"}, PatternCase{"##.#", 0.5, " 0.5"},
                    PatternCase{"##.#", 59.96, "60.0"}, PatternCase{"##.#", 99.96, "%100.0"},
                    PatternCase{"0#.#", 5.3, "05.3"}, PatternCase{"0#.#", 0.5, "00.5"},
                    PatternCase{"0#.#", 0.96, "01.0"}, PatternCase{"##. ", 0, " 0. "},
                    PatternCase{"##. ", 12, "12. "}, PatternCase{"##. ", 100, "%100. "},
                    PatternCase{"-##. ", 10, "-10. "}, PatternCase{"-##. ", 123, "-%123. "},
                    PatternCase{"-#. ", 1, "-1. "}, PatternCase{"(##) ", 22, "(22) "},
                    PatternCase{"(##) ", 9, "( 9) "}, PatternCase{"(#) ", 0, "(0) "},
                    PatternCase{"(#) ", -1, "(%-1) "}, PatternCase{"(#) ", 10, "(%10) "}));

// Rounding, sign, the "0" before the point and the two marked forms at
// their borders.
INSTANTIATE_TEST_SUITE_P(
    PatternEdgeCases, PatternTable,
    testing::Values(
        // A rounding carry that needs a new digit and a position for it.
        PatternCase{"#.#####", 9.999996, "%10.00000"},
        PatternCase{"##.#####", 9.999996, "10.00000"},
        // The sign takes a position.
        PatternCase{"#", -5, "%-5"}, PatternCase{"##", -5, "-5"},
        // Halves of the decimal text round away from zero; the sign may
        // take the place of the "0".
        PatternCase{"#.##", 0.125, "0.13"}, PatternCase{"#.##", -0.125, "-.13"},
        // Rounded twice: first to 16 digits, then to the field.
        PatternCase{"#.##", 2.675, "2.68"}, PatternCase{"#.##", 1.005, "1.01"},
        // Values below the last decimal place keep their sign.
        PatternCase{".#####", -0.000001, "%-.00000"}, PatternCase{"###", -0.001, " -0"},
        PatternCase{"###", 0.4, "  0"}, PatternCase{"###", 0.5, "  1"},
        // Negative zero has no sign.
        PatternCase{"####.#####", -0.0, "   0.00000"},
        // Four positions too many still show every digit; five switch to
        // the exponent form.
        PatternCase{"#####", 123456789, "%123456789"},
        PatternCase{"#####", 1234567890, "% 1235D+06"},
        // Exponent form: a mantissa that does not leave room for the sign,
        // and a "0" in a field of one position.
        PatternCase{"#", -123456, "%%-1D+05"}, PatternCase{"#.#####", 123456, "%0.12346D+06"},
        PatternCase{".#####", 1e10, "%.10000D+11"}, PatternCase{".#####", -1e10, "%%-.10000D+11"},
        PatternCase{"##", 999999.5, "% 1D+06"},
        // The extremes of the double range.
        PatternCase{"####.#####", 1.7976931348623157e308, "% 179.76931D+%6"},
        PatternCase{"####.#####", -1.7976931348623157e308, "%-179.76931D+%6"},
        PatternCase{"####.#####", 4.9406564584124654e-324, "   0.00000"},
        PatternCase{"####.#####", -4.9406564584124654e-324, "  -0.00000"},
        PatternCase{".#####", 2.2250738585072014e-308, ".00000"},
        // The marked forms keep prefix and suffix.
        PatternCase{"x#y", 1234567, "x%1D+06y"}, PatternCase{"[##.#]", -99.99, "[%-100.0]"}));

// Where a field begins and ends; every other character is written as it
// stands, the marks of other pattern kinds included.
INSTANTIATE_TEST_SUITE_P(
    PatternFieldBounds, PatternTable,
    testing::Values(PatternCase{"a.b#", 7, "a.b7"}, PatternCase{"..#", 0.25, "..3"},
                    PatternCase{"##..", 5, " 5.."}, PatternCase{"#.#.#", 1.25, "1.3.#"},
                    PatternCase{"## ##", 5, " 5 ##"}, PatternCase{"$##.##", 1.5, "$ 1.50"},
                    PatternCase{"##+", -3, "-3+"}, PatternCase{"##-", 3, " 3-"},
                    PatternCase{"**#,##", 7, "**7,##"}, PatternCase{"!&\\_^#", 2, "!&\\_^2"},
                    PatternCase{"##.#^^^^", 1.25, " 1.3^^^^"}));

struct BadPattern {
  const char* name;
  std::string pattern;
};

TEST(PatternErrors, FaultyPatternsAreIllegalFunctionCalls) {
  const BadPattern cases[] = {
      {"empty", ""},
      {"no field", "abc -. "},
      {"point without decimals", "."},
      {"25 positions", std::string(25, '#')},
      {"24 positions and a point", std::string(24, '#') + "."},
      {"point and 24 decimals", "." + std::string(24, '#')},
      {"12, point, 12", std::string(12, '#') + "." + std::string(12, '#')},
      {"a very long field", "x" + std::string(100000, '#') + "y"},
  };
  for (const BadPattern& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      formatPattern(c.pattern, 1.0);
      ADD_FAILURE() << "no error raised";
    } catch (const RunError& error) {
      EXPECT_EQ(error.code(), kIllegalFunctionCall);
    }
  }
}

TEST(PatternErrors, FieldsOfTwentyFourCharactersAreAccepted) {
  EXPECT_EQ(formatPattern(std::string(24, '#'), -7), std::string(22, ' ') + "-7");
  EXPECT_EQ(formatPattern(std::string(23, '#') + ".", 7), std::string(22, ' ') + "7.");
  EXPECT_EQ(formatPattern("######.#################", 0.5), "     0.50000000000000000");
}

// Reads back the number of a fitting fixed-form field. A field without
// digits ("-", "-.") holds a negative value that rounds to zero.
double readField(std::string_view text) {
  if (text.find_first_of("0123456789") == text.npos) {
    EXPECT_EQ(text.find_first_not_of(" -."), text.npos) << text;
    return 0;
  }
  std::string copy(text);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  EXPECT_EQ(static_cast<std::size_t>(end - copy.c_str()), copy.size())
      << "field text \"" << copy << '"';
  return value;
}

// Random prefixes, fields and suffixes of any bytes, and values from the
// whole double range: the prefix and suffix come back unchanged, the field
// has its width unless marked, and a fitting number reads back to the value
// within half a unit of its last decimal place.
TEST(PatternRobustness, AnyBytesAndAnyDoubleGiveAField) {
  std::mt19937_64 random(20240611);
  const double specials[] = {
      0.0,
      -0.0,
      1.0,
      -1.0,
      0.5,
      -0.5,
      9.5,
      99.5,
      1e-300,
      -1e-300,
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
  };
  auto randomBytes = [&](std::size_t length, bool literalOnly) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
      char c = static_cast<char>(random() & 0xFF);
      if (literalOnly && (c == '#' || c == '.')) c = '\xFF';
      text += c;
    }
    return text;
  };
  auto randomValue = [&]() {
    if (random() % 4 == 0) return specials[random() % std::size(specials)];
    switch (random() % 3) {
      case 0: {  // any bit pattern that is a finite double
        double value;
        do {
          std::uint64_t bits = random();
          std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        return value;
      }
      case 1:  // values around the field's size
        return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                          static_cast<int>(random() % 80) - 40);
      default:  // whole numbers and halves
        return static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) / 2;
    }
  };

  for (int round = 0; round < 20000; ++round) {
    std::string prefix = randomBytes(random() % 6, true);
    // A suffix must not begin with a character that would extend the field.
    std::string suffix = randomBytes(random() % 6, false);
    if (!suffix.empty() && (suffix[0] == '#' || suffix[0] == '.')) suffix[0] = ')';
    int positions = static_cast<int>(random() % 12);
    bool hasPoint = positions == 0 || random() % 2 == 0;
    int decimals = hasPoint ? static_cast<int>(random() % 12) : 0;
    if (positions == 0 && decimals == 0) decimals = 1;
    std::string field(static_cast<std::size_t>(positions), '#');
    if (hasPoint) field += "." + std::string(static_cast<std::size_t>(decimals), '#');
    double value = randomValue();

    std::string result = formatPattern(prefix + field + suffix, value);
    SCOPED_TRACE(testing::Message()
                 << "field \"" << field << "\" value " << value << " result \"" << result << '"');
    ASSERT_GE(result.size(), prefix.size() + field.size() + suffix.size());
    ASSERT_EQ(result.substr(0, prefix.size()), prefix);
    ASSERT_EQ(result.substr(result.size() - suffix.size()), suffix);
    std::string_view text = std::string_view(result).substr(
        prefix.size(), result.size() - prefix.size() - suffix.size());
    ASSERT_EQ(text.find_first_not_of(" -0123456789.%D+"), text.npos);
    if (text[0] == '%') continue;

    ASSERT_EQ(text.size(), field.size());
    if (!std::isfinite(value)) continue;
    double unit = std::pow(10.0, -decimals);
    double tolerance = unit / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15;
    EXPECT_LE(std::fabs(readField(text) - value), tolerance);
  }
}

TEST(PatternRobustness, LongLiteralsAndOddBytesStayUnchanged) {
  std::string prefix(200000, 'x');
  prefix[7] = '\0';
  prefix[8] = '\x80';
  std::string suffix = std::string(" .\0.#\xFF", 6) + std::string(100000, '#');
  EXPECT_EQ(formatPattern(prefix + "##.#" + suffix, -2.25), prefix + "-2.3" + suffix);
  EXPECT_EQ(formatPattern(prefix + "##." + suffix, 7), prefix + " 7." + suffix);
  EXPECT_EQ(formatPattern(std::string_view("\0#\0", 3), 3), std::string("\0"
                                                                        "3"
                                                                        "\0",
                                                                        3));
}

// formatPattern's short way for values that fit their field must give the
// text of the full digit generation: random values of every magnitude the
// screens show, values on and next to halfway points of every field, and
// the angles, minutes and logarithms of a table of every minute.
TEST(PatternShortWay, GivesTheTextOfTheDigitGeneration) {
  std::mt19937_64 random(4242);
  std::uniform_real_distribution<double> exponent(-14, 14);
  std::uniform_int_distribution<int> decimalsOf(0, 11);
  std::uniform_int_distribution<int> positionsOf(1, 12);
  long checked = 0;
  auto check = [&](int positions, int decimals, double value) {
    std::string pattern(static_cast<std::size_t>(positions), '#');
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '#');
    ASSERT_EQ(formatPattern(pattern, value), formatPatternByDigits(pattern, value))
        << "\"" << pattern << "\" with " << std::hexfloat << value;
    ++checked;
  };
  for (int i = 0; i < 200000; ++i) {
    const int decimals = decimalsOf(random);
    const double magnitude = std::pow(10.0, exponent(random));
    check(positionsOf(random), decimals, i % 3 == 0 ? -magnitude : magnitude);
    // A halfway point of the last decimal, and values 1 to 81 units of the
    // last binary place on either side of it, across the short way's margin.
    const double unit = std::pow(10.0, -decimals);
    const double half = (std::floor(magnitude / unit) + 0.5) * unit;
    check(12, decimals, half);
    for (double toward : {0.0, 1e300}) {
      double near = half;
      for (int step = 1; step <= 81; ++step) {
        near = std::nextafter(near, toward);
        if (step == 1 || step == 3 || step == 9 || step == 27 || step == 81) {
          check(12, decimals, near);
        }
      }
    }
  }
  for (int minute = 0; minute <= 21600; ++minute) {
    const double degrees = minute / 60.0;
    check(3, 0, std::floor(degrees));
    check(2, 1, std::floor((degrees - std::trunc(degrees)) * 600 + 0.5) / 10);
    for (int places = 5; places <= 11; places += 6) {
      const double sine = std::sin(degrees * 3.141592653589793 / 180);
      check(5, places, sine);
      check(1, places, std::log10(sine) - std::floor(std::log10(sine)));
    }
  }
  EXPECT_GT(checked, 1000000);
}

// A pattern taken apart once writes each value as formatPattern writes it,
// after what the text already holds: values of the short way, halfway
// points, marked and exponent forms, zero and the extremes.
TEST(PatternAppend, AppendsTheTextOfTheDigitGeneration) {
  const char* const patterns[] = {"###",  "##.#",         "0#.#", "#####.#####",     "(##) ",
                                  "-#. ", ".###########", "x#y",  "##########.#####"};
  const double values[] = {
      0,   -0.0, 0.5,  1.25,    -2.35,     9.95,  59.95,     123.456,
      1e5, -1e5, 1e22, -1e-300, 0.0669873, 1e-12, 4.94e-324, 1.7976931348623157e308};
  for (const char* text : patterns) {
    const Pattern pattern(text);
    std::string out = "%ab";
    std::string expected = out;
    for (double value : values) {
      appendPattern(out, pattern, value);
      expected += formatPatternByDigits(text, value);
      ASSERT_EQ(out, expected) << '"' << text << "\" with " << value;
      appendPattern(out, std::string_view(text), -value);
      expected += formatPatternByDigits(text, -value);
      ASSERT_EQ(out, expected) << '"' << text << "\" with " << -value;
    }
  }
}

TEST(PatternAppend, FaultyPatternIsRefusedWhenTakenApart) {
  try {
    const Pattern pattern("no field");
    FAIL() << "a pattern without a field was taken apart";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code(), kIllegalFunctionCall);
  }
}

}  // namespace
}  // namespace brasswick
