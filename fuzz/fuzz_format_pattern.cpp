// formatPattern over any pattern and any double.
//
// Input: the first 8 bytes are the bits of the double (little-endian, zero
// bytes added when fewer), the rest is the pattern.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numeric/number_text.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

namespace brasswick::fuzz {
namespace {

// Where the numeric field of a pattern lies: it starts at the first "#", or
// at a "." directly followed by "#", and takes the "#" run, one optional
// point and the "#" run after it.
struct FieldSpan {
  bool found = false;
  std::size_t begin = 0;
  std::size_t end = 0;
  int positions = 0;
  bool hasPoint = false;
  int decimals = 0;
};

FieldSpan fieldOf(std::string_view p) {
  FieldSpan f;
  std::size_t i = 0;
  while (i < p.size() && p[i] != '#' && !(p[i] == '.' && i + 1 < p.size() && p[i + 1] == '#')) ++i;
  if (i == p.size()) return f;
  f.found = true;
  f.begin = i;
  while (i < p.size() && p[i] == '#') ++i, ++f.positions;
  if (i < p.size() && p[i] == '.') {
    f.hasPoint = true;
    ++i;
    while (i < p.size() && p[i] == '#') ++i, ++f.decimals;
  }
  f.end = i;
  return f;
}

// The value a fixed form stands for lies within half a unit of its last
// decimal of the value, plus the 16-digit rounding before it.
bool closeTo(double shown, double value, double halfUnit) {
  return std::fabs(shown - value) <= halfUnit * (1 + 1e-9) + 2e-15 * std::fabs(value);
}

void checkFieldText(std::string_view text, const FieldSpan& f, double value) {
  for (char c : text) {
    check((c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '.' || c == '%' || c == 'D' ||
              c == '+',
          "field text of digits, blanks, sign, point, marks and exponent");
  }
  const std::size_t width = static_cast<std::size_t>(f.positions) +
                            (f.hasPoint ? 1 + static_cast<std::size_t>(f.decimals) : 0);
  const bool marked = !text.empty() && text[0] == '%';
  if (!marked) {
    check(text.size() == width, "a number that fits fills its field exactly");
  } else {
    check(text.size() > width, "a marked number is wider than its field");
  }

  // Read the digits back, without the marks.
  std::size_t from = text.find_first_not_of('%');
  std::string_view digits = text.substr(from == std::string_view::npos ? text.size() : from);
  const std::size_t letter = digits.find('D');
  if (letter != std::string_view::npos && digits.find('%') != std::string_view::npos) {
    return;  // an exponent of 100 or more shows "%" for its tens
  }
  ParsedNumber shown = parseNumber(digits);
  check(shown.next == digits.size(), "field text reads back as one number");
  double halfUnit = 0.5 * std::pow(10.0, -f.decimals);
  if (letter != std::string_view::npos) {
    const int exponent = static_cast<int>(parseNumber(digits, letter + 1).value);
    halfUnit *= std::pow(10.0, exponent);
  }
  check(closeTo(shown.value, value, halfUnit), "field text shows the value");
  check(!(std::signbit(value) && value != 0) || digits.find('-') != std::string_view::npos,
        "a negative value shows its sign");
}

}  // namespace
}  // namespace brasswick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick;
  using namespace brasswick::fuzz;
  unsigned char bytes[8] = {};
  std::memcpy(bytes, data, size < 8 ? size : 8);
  double value;
  std::memcpy(&value, bytes, sizeof value);
  const std::string_view pattern(reinterpret_cast<const char*>(data) + (size < 8 ? size : 8),
                                 size < 8 ? 0 : size - 8);

  const FieldSpan field = fieldOf(pattern);
  const bool legal = field.found && field.end - field.begin < 25;
  std::string result;
  try {
    result = formatPattern(pattern, value);
  } catch (const RunError& error) {
    check(error.code() == kIllegalFunctionCall, "formatPattern raises only Illegal function call");
    check(!legal, "a pattern with a field of up to 24 characters is legal");
    return 0;
  }
  check(legal, "a pattern without a field or with a long one is refused");

  const std::string_view prefix = pattern.substr(0, field.begin);
  const std::string_view suffix = pattern.substr(field.end);
  const std::string_view out = result;
  check(out.size() >= prefix.size() + suffix.size() && out.substr(0, prefix.size()) == prefix &&
            out.substr(out.size() - suffix.size()) == suffix,
        "prefix and suffix written unchanged");
  // An infinity or a NaN never comes from the arithmetic; it only must not
  // break the formatting.
  if (std::isfinite(value)) {
    check(result == formatPatternByDigits(pattern, value),
          "the short way writes what the digit generation writes");
    checkFieldText(out.substr(prefix.size(), out.size() - prefix.size() - suffix.size()), field,
                   value);
  }
  return 0;
}
