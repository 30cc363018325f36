// parseNumber over any text from any start index, and the free-form text of
// any double read back.
//
// Input: byte 0 is the start index (taken modulo the text's length plus one),
// the rest is the text. The first 8 bytes of the text, when there are that
// many, are also taken as the bits of a double for the free-form round trip.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numeric/number_text.h"
#include "numeric/run_error.h"

namespace brasswick::fuzz {
namespace {

constexpr double kTiny = std::numeric_limits<double>::denorm_min();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True for a plain decimal "[+-]digits[.digits][E[+-]ddd]" that strtod reads
// the same way: no blanks, no type mark, no radix, an exponent of at most
// three digits and a short mantissa, so that the power of ten stays modest.
bool isPlainDecimal(std::string_view t, bool& anyNonZero) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  anyNonZero = false;
  bool point = false;
  std::size_t mantissaStart = i;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      ++digits;
      anyNonZero = anyNonZero || t[i] != '0';
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0 || i - mantissaStart > 40) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0 || exponentDigits > 3) return false;
  }
  return i == t.size();
}

// A plain decimal in the normal double range reads as the nearest double or
// one of its neighbours: digits beyond the 18th are dropped, and a result
// may miss the exact rounding by its last bit.
// A plain decimal whose value strtod puts in the normal double range; its
// nearest double is left in `exact`.
bool isPlainDecimalInRange(std::string_view t, double& exact) {
  bool anyNonZero = false;
  if (!isPlainDecimal(t, anyNonZero)) return false;
  if (!anyNonZero) {
    exact = 0;
    return true;
  }
  const std::string text(t);
  exact = std::strtod(text.c_str(), nullptr);
  const double magnitude = std::fabs(exact);
  return magnitude >= 1e-300 && magnitude <= 1e300;
}

void checkAgainstStrtod(std::string_view t, double value) {
  double exact = 0;
  if (!isPlainDecimalInRange(t, exact)) return;
  check(value == exact || value == std::nextafter(exact, 0.0) ||
            value == std::nextafter(exact, 2 * exact),
        "a plain decimal reads more than one bit away from the nearest double");
}

// The free-form text holds 16 significant digits, so reading it back lands
// within half a unit of the 16th digit (at most 5e-16 relative) plus the
// reading's last bit (at most 2.3e-16 relative), or a subnormal's step.
bool closeToFreeFormValue(double back, double value) {
  return std::fabs(back - value) <= 1e-15 * std::fabs(value) + 2 * kTiny;
}

void checkFreeForm(double value) {
  if (!std::isfinite(value)) return;  // never given one
  const std::string text = formatFree(value);
  check(text.size() >= 2 && text.size() <= 23, "free-form text of 2 to 23 characters");
  check(text[0] == (value < 0 ? '-' : ' '), "free-form text starts with its sign");

  // DBL_MAX rounded to 16 digits lies beyond the largest double plus half a
  // unit: those few values read back as "Overflow".
  const bool mayOverflow = std::fabs(value) >= 1.7976931348623155e308;
  std::string withE = text;
  for (char& c : withE) {
    if (c == 'D') c = 'E';
  }
  for (const std::string& form : {text, withE}) {
    try {
      ParsedNumber back = parseNumber(form);
      check(back.next == form.size(), "free-form text read back whole");
      check(closeToFreeFormValue(back.value, value), "free-form text reads back its value");
    } catch (const RunError& error) {
      check(error.code() == kOverflow && mayOverflow, "free-form text read back raises an error");
    }
  }
}

}  // namespace
}  // namespace brasswick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick;
  using namespace brasswick::fuzz;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t start = data[0] % (text.size() + 1);

  try {
    ParsedNumber parsed = parseNumber(text, start);
    check(parsed.next >= start && parsed.next <= text.size(), "next lies in the text");
    check(std::isfinite(parsed.value), "a finite value");
    checkAgainstStrtod(text.substr(start), parsed.value);
    checkFreeForm(parsed.value);
  } catch (const RunError& error) {
    check(error.code() == kOverflow || error.code() == kTypeMismatch,
          "parseNumber raises only Overflow and Type mismatch");
    double exact = 0;
    check(!isPlainDecimalInRange(text.substr(start), exact),
          "a plain decimal in the double range raises an error");
  }

  if (text.size() >= 8) {
    double bits;
    std::memcpy(&bits, text.data(), sizeof bits);
    checkFreeForm(bits);
  }
  return 0;
}
