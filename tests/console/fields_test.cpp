/*
 * Checks splitFields, which cuts a typed line into values according to a list of field kinds. A
 * line either yields all its values or none, and then the error code tells a number that failed to
 * convert from a line that simply does not fit. Tables cover a single text or number field;
 * separate tests cover several fields and the errors.
 */
#include "console/fields.h"

#include <gtest/gtest.h>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

constexpr FieldKind kText = FieldKind::kTextField;
constexpr FieldKind kNumber = FieldKind::kNumberField;

struct TextCase {
  const char* line;
  bool accepted;
  const char* text;
};

TEST(FieldsTest, OneTextField) {
  // Quotes protect commas and outer spaces, and a missing closing quote is accepted up to the end
  // of the line. After a closing quote only spaces may follow.
  const TextCase cases[] = {
      {"", true, ""},
      {"   ", true, ""},
      {"\"\"", true, ""},
      {"  abc  ", true, "abc"},
      {"a b  c ", true, "a b  c"},
      {"\tabc\t", true, "abc\t"},  // only spaces are dropped at the end
      {"\"a,b\"", true, "a,b"},
      {"\"  a \"  ", true, "  a "},
      {"\"open to the end, with a comma", true, "open to the end, with a comma"},
      {"1,2", false, ""},
      {"\"a\" b", false, ""},
      {"\"a\",", false, ""},
  };
  const FieldKind kinds[] = {kText};
  for (const TextCase& c : cases) {
    auto values = splitFields(c.line, kinds).values;
    // The assertion stops the test on a mismatch, so the value below is never read from an empty
    // optional.
    ASSERT_EQ(values.has_value(), c.accepted) << c.line;
    if (c.accepted) {
      EXPECT_EQ(std::get<std::string>((*values)[0]), c.text) << c.line;
    }
  }
}

TEST(FieldsTest, OneNumberField) {
  struct NumberCase {
    const char* line;
    bool accepted;
    double value;
  };
  // An empty line counts as 0, and &H1F is hexadecimal: 16 + 15 = 31. A percent sign must touch
  // its number, so "12%" is taken and "12 %" is not.
  const NumberCase cases[] = {
      {"", true, 0},     {" 12 ", true, 12}, {"-2.5", true, -2.5}, {"1e3", true, 1000},
      {"12%", true, 12}, {"&H1F", true, 31}, {"12abc", false, 0},  {"12 34", false, 0},
      {"1,2", false, 0}, {"12 %", false, 0}, {"abc", false, 0},
  };
  const FieldKind kinds[] = {kNumber};
  for (const NumberCase& c : cases) {
    auto values = splitFields(c.line, kinds).values;
    ASSERT_EQ(values.has_value(), c.accepted) << c.line;
    if (c.accepted) {
      EXPECT_EQ(std::get<double>((*values)[0]), c.value) << c.line;
    }
  }
}

TEST(FieldsTest, SeveralFieldsNeedTheirCommas) {
  const FieldKind kinds[] = {kNumber, kText};
  // The comma inside the quotes is text, so the line has two fields, not three. The refused lines
  // below have too few fields, a blank in place of the comma, and one field too many.
  auto values = splitFields(" 7 , \"x, y\" ", kinds).values;
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(std::get<double>((*values)[0]), 7);
  EXPECT_EQ(std::get<std::string>((*values)[1]), "x, y");
  EXPECT_FALSE(splitFields("7", kinds).values.has_value());
  EXPECT_FALSE(splitFields("7 x", kinds).values.has_value());
  EXPECT_FALSE(splitFields("7,x,y", kinds).values.has_value());
}

TEST(FieldsTest, ANumberThatFailsToConvertGivesItsErrorAndNoValues) {
  const FieldKind kinds[] = {kNumber, kNumber};
  // Fields are handled from left to right and the first failure decides. In "1e999x, 2" the
  // overflow is met before the stray x, whereas in the last line the x comes first, so the error
  // stays 0.
  const struct {
    const char* line;
    int error;
  } cases[] = {{"1e999, 2", kOverflow},
               {"1.5%, 2", kTypeMismatch},
               {"&H10000%, 2", kTypeMismatch},
               {"1e999x, 2", kOverflow},
               {"2, 1e999", kOverflow},
               // A line that fails to fit before the bad number never reaches it.
               {"2 x, 1e999", 0}};
  for (const auto& c : cases) {
    const SplitLine split = splitFields(c.line, kinds);
    EXPECT_FALSE(split.values.has_value()) << c.line;
    EXPECT_EQ(split.error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace brasswick
