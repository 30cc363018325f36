// Table rows as asked: each labelled with its own angle, at exact multiples
// of the step from FROM, with infinities where the function has no finite
// value, and signed natural values in the comma-separated form.
#include "cli/table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/decimals.h"

namespace brasswick {
namespace {

// Code page 437 as it is; or, for a character set without the infinity
// sign, "?" in its place, as the C library writes a glyph it lacks.
Encoder plainEncoder(bool hasInfinity) {
  return [hasInfinity](std::string& out, std::string_view cp437) {
    for (const char c : cp437) out += (!hasInfinity && c == '\xEC') ? '?' : c;
  };
}

std::vector<std::string> tableLines(const char* function, TableRequest request,
                                    bool hasInfinity = true) {
  request.function = readFunction(function);
  BlockOutput out(plainEncoder(hasInfinity), stdout);
  writeTable(request, out);
  std::vector<std::string> lines;
  std::string_view text = out.encoded();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

TableRequest range(const char* from, const char* to, const char* step = "1") {
  TableRequest request;
  request.from = readAngle(from, "FROM");
  request.to = readAngle(to, "TO");
  request.stepMinutes = support::typed(step);
  return request;
}

TEST(Table, EachRowIsLabelledWithItsOwnSignedAngle) {
  const std::vector<std::string> lines = tableLines("sin", range("-10", "10", "600"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1],
            "- 10\xF8"
            "00.0'      0.17365   9.23967");
  EXPECT_EQ(lines[2],
            "   0\xF8"
            "00.0'      0.00000        -\xEC");
  EXPECT_EQ(lines[3],
            "  10\xF8"
            "00.0'      0.17365   9.23967");
}

TEST(Table, QuadrantAnglesShowZeroAndInfinity) {
  const std::vector<std::string> cosine = tableLines("cos", range("90", "90"));
  EXPECT_EQ(cosine[1],
            "  90\xF8"
            "00.0'      0.00000          -\xEC");
  const std::vector<std::string> cotangent = tableLines("cot", range("180", "180"));
  EXPECT_EQ(cotangent[1],
            " 180\xF8"
            "00.0'               \xEC              \xEC");
  // Without the sign in the character set: "inf".
  const std::vector<std::string> plain = tableLines("cot", range("180", "180"), false);
  EXPECT_EQ(plain[1],
            " 180\xF8"
            "00.0'             inf            inf");
}

TEST(Table, RowsAreExactMultiplesOfTheStepWithTheDecimalsItNeeds) {
  const std::vector<std::string> tenths = tableLines("cot", range("0", "0:01", "0.1"));
  ASSERT_EQ(tenths.size(), 12u);
  for (int n = 0; n <= 10; ++n) {
    const std::string label =
        std::string("   0\xF8") + (n < 10 ? "00." : "01.") + std::to_string(n % 10) + "'";
    EXPECT_EQ(tenths[static_cast<std::size_t>(n) + 1].substr(0, 10), label) << n;
  }
  const std::vector<std::string> hundredths = tableLines("sin", range("47", "47:0.1", "0.01"));
  ASSERT_EQ(hundredths.size(), 12u);
  EXPECT_EQ(hundredths[0].substr(0, 11), "      ANGLE");
  EXPECT_EQ(hundredths[2].substr(0, 11),
            "  47\xF8"
            "00.01'");
  EXPECT_EQ(hundredths[11].substr(0, 11),
            "  47\xF8"
            "00.10'");
}

TEST(Table, CommaSeparatedValuesCarryTheSignAndInfinities) {
  TableRequest request = range("180", "200", "1200");
  request.csv = true;
  const std::vector<std::string> lines = tableLines("sin", request);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "degrees,sine,log10_sine");
  EXPECT_EQ(lines[1], "180.00000,0.00000,-inf");
  // The log column is that of the magnitude: log10 0.34202 is -0.46595.
  EXPECT_EQ(lines[2], "200.00000,-0.34202,-0.46595");
  request = range("0", "0");
  request.csv = true;
  EXPECT_EQ(tableLines("csc", request)[1], "0.00000,inf,inf");
}

// Labels round halves up from the typed digits, a quadrant angle on the
// steps is its infinity cell, and a value too wide for a page's field is a
// plain decimal in the CSV (mpmath: csc 5e-8' = 68754935415.698785...).
TEST(Table, RowsAreOfTheAnglesExactlyAsTyped) {
  EXPECT_EQ(tableLines("sin", range("47:13.45", "47:20"))[1].substr(0, 10),
            "  47\xF8"
            "13.5'");
  const std::vector<std::string> pole = tableLines("tan", range("89.99", "90.01", "0.01"));
  ASSERT_EQ(pole.size(), 122u);
  EXPECT_EQ(pole[61],
            "  90\xF8"
            "00.00'             \xEC            \xEC");
  TableRequest csv = range("0:0.00000005", "0:0.00000005");
  csv.csv = true;
  EXPECT_EQ(tableLines("csc", csv)[1], "0.00000,68754935415.69879,10.83730");
}

// Comma-separated fields are numbers a spreadsheet reads: a sign, digits
// and a point, from 10^15 on an e exponent, inf and -inf; never a mark of a
// field too narrow. Values from mpmath at 40 digits.
TEST(Table, CommaSeparatedFieldsArePlainNumbers) {
  struct Case {
    const char* function;
    const char* angle;
    const char* row;
  } cases[] = {
      {"csc", "0:0.00000005", "0.00000,68754935415.69879,10.83730"},
      {"csc", "0:0.000000000001", "0.00000,3.437746770784939e+15,15.53627"},
      {"sin", "-30", "-30.00000,-0.50000,-0.30103"},
      {"sin", "270", "270.00000,-1.00000,0.00000"},
      {"sin", "180", "180.00000,0.00000,-inf"},
      {"cot", "0", "0.00000,inf,inf"},
  };
  for (const Case& c : cases) {
    TableRequest request = range(c.angle, c.angle);
    request.csv = true;
    EXPECT_EQ(tableLines(c.function, request)[1], c.row) << c.function << " " << c.angle;
  }
}

}  // namespace
}  // namespace brasswick
