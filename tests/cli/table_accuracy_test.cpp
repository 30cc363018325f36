// Every tenth of a minute of the circle, for the seven functions at 5, 9 and
// 11 places, through the table writer: each natural value and each tabular
// logarithm is the reference value rounded, but where the reference lies
// within 1e-15 (relative) of a halfway point of the last place shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/table.h"
#include "support/decimals.h"
#include "support/reference_sines.h"

namespace brasswick {
namespace {

using support::ReferenceSines;

constexpr long double kHalfwayMargin = 1e-15L;

constexpr long double kTenTo[] = {1,    1e1L, 1e2L, 1e3L, 1e4L,  1e5L,
                                  1e6L, 1e7L, 1e8L, 1e9L, 1e10L, 1e11L};

// Whether v * 10^places lies this close to a halfway point, relative to v.
bool nearHalfway(long double v, int places) {
  const long double scaled = v * kTenTo[places];
  const long double offset = std::fabs(scaled - std::floor(scaled) - 0.5L);
  return offset <= kHalfwayMargin * std::fabs(scaled) + 1e-30L;
}

// v rounded to `places` decimals, in units of the last place.
std::uint64_t unitsOf(long double v, int places) {
  return static_cast<std::uint64_t>(std::floor(v * kTenTo[places] + 0.5L));
}

// The digits of a written decimal ("12.34500" or "9.69897"), point dropped,
// as a whole number of units of its last place; ~0 for any other text.
std::uint64_t unitsOf(std::string_view text) {
  std::uint64_t units = 0;
  for (const char c : text) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return ~std::uint64_t{0};
    units = units * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return units;
}

// The tabular logarithm ("9.69897" is 969897 units at 5 places): 10 plus
// the characteristic, and the mantissa of log10 v; nothing when the mantissa
// is too near a halfway point to be sure of.
std::optional<std::uint64_t> tabularUnits(long double v, int places) {
  const long double logarithm = std::log10(v);
  const long double characteristic = std::floor(logarithm);
  const long double mantissa = logarithm - characteristic;
  if (nearHalfway(mantissa, places)) return std::nullopt;
  const auto whole = static_cast<std::uint64_t>(10 + characteristic);
  return whole * unitsOf(1, places) + unitsOf(mantissa, places);  // a mantissa of 1 carries
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find(' ', start), line.size());
    fields.push_back(line.substr(start, end - start));
    at = end;
  }
  return fields;
}

// The rows of one table from `from` to `from` + 1 degree, every 0.1 minute,
// as written (code page 437, the degree sign one byte), heading dropped.
std::vector<std::string> tableRowsOf(TrigFunction function, int from, int places) {
  TableRequest request;
  request.function = function;
  request.from = readAngle(std::to_string(from), "FROM");
  request.to = readAngle(std::to_string(from + 1), "TO");
  request.stepMinutes = support::typed("0.1");
  request.places = places;
  BlockOutput out([](std::string& text, std::string_view cp437) { text += cp437; }, stdout);
  writeTable(request, out);  // under the size at which a block leaves
  std::vector<std::string> rows;
  std::string_view text = out.encoded();
  text.remove_prefix(text.find('\n') + 1);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    rows.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return rows;
}

TEST(TableAccuracy, EveryTenthOfAMinuteOfTheCircleIsTheTrueValueRounded) {
  const ReferenceSines reference;
  ASSERT_TRUE(reference.complete()) << "the reference sines cannot be read";
  long compared = 0;
  long skipped = 0;
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    for (int places : {5, 9, 11}) {
      int failures = 0;
      for (int degree = 0; degree < 360 && failures < 10; ++degree) {
        const std::vector<std::string> rows = tableRowsOf(names.function, degree, places);
        ASSERT_EQ(rows.size(), 601u);
        for (long r = 0; r < 601; ++r) {
          const long tenths = degree * 600L + r;
          const long double v = reference.natural(names.function, tenths);
          if (v == 0 || std::isinf(v) || v >= 99999.5L) continue;  // the poles and "%" forms
          const std::vector<std::string_view> fields = fieldsOf(rows[static_cast<std::size_t>(r)]);
          ASSERT_EQ(fields.size(), 3u) << rows[static_cast<std::size_t>(r)];
          const std::string where = std::string(names.longName) + " at " + std::to_string(tenths) +
                                    " tenths, places " + std::to_string(places);
          if (nearHalfway(v, places)) {
            ++skipped;
          } else {
            ++compared;
            if (unitsOf(fields[1]) != unitsOf(v, places)) {
              ++failures;
              ADD_FAILURE() << where << ": " << fields[1] << " not " << unitsOf(v, places);
            }
          }
          const std::optional<std::uint64_t> logarithm = tabularUnits(v, places);
          if (!logarithm) {
            ++skipped;
          } else {
            ++compared;
            if (unitsOf(fields[2]) != *logarithm) {
              ++failures;
              ADD_FAILURE() << where << ": log " << fields[2] << " not " << *logarithm;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 4'000'000);
  EXPECT_LT(skipped, compared / 2'000);
}

}  // namespace
}  // namespace brasswick
