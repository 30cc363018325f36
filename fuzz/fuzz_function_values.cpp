// The function page and the inverse angles over any finite doubles.
//
// Input: bytes 0-7 and 8-15 are the bits of two doubles (little-endian, zero
// bytes added when fewer), byte 16 chooses 5 or 11 decimal places (even or
// odd) and the notation, 1 + b % 4 (4 stands for any other kind). The
// doubles are the degrees and minutes of a page; the first is also the
// number typed on the inverse path, answered for each of the seven
// functions.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "angle/function_table.h"
#include "dialogue/calculator.h"
#include "fuzz_check.h"
#include "inverse/inverse_functions.h"
#include "inverse/number_entry.h"
#include "numeric/number_text.h"
#include "numeric/run_error.h"
#include "support/memory_ends.h"

namespace brasswick::fuzz {
namespace {

double doubleAt(const std::uint8_t* data, std::size_t size, std::size_t from) {
  unsigned char bytes[8] = {};
  for (std::size_t i = 0; i < 8 && from + i < size; ++i) bytes[i] = data[from + i];
  double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The decimal a double is written as, shortest, exactly as a user would
// type it.
Decimal shortestDecimal(double value) {
  char text[64];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return parseNumber(std::string_view(text, static_cast<std::size_t>(end - text))).decimal;
}

void checkPage(double degrees, double minutes, const std::string& fractionPattern) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard;
  Console console(screen, keyboard);
  Calculator calculator{console, {}};
  calculator.state.fractionPattern = fractionPattern;
  try {
    showFunctionPage(calculator, shortestDecimal(degrees), shortestDecimal(minutes));
  } catch (const RunError&) {
    fail("no angle stops the page");
  }
  check(screen.row(22).starts_with("LOG  COSINE =  "), "the page is whole", degrees, minutes);
}

void checkInverse(double typed, double kind) {
  InverseEntry entry;
  entry.typedNumber = typed;
  entry.notation = notationOfChoice(kind);
  try {
    naturalFromNotation(entry);
  } catch (const RunError&) {
    fail("no typed number stops the notation");
  }
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    MemoryScreen screen;
    ScriptedKeyboard keyboard;
    Console console(screen, keyboard);
    std::optional<long double> angle;
    try {
      angle = inverseAngle(names.function, entry.naturalValue);
      if (!angle) continue;
      if (names.function == TrigFunction::kHaversine) {
        showTwoAngles(console, *angle);
      } else {
        showFourAngles(console, *angle);
      }
    } catch (const RunError&) {
      fail("no natural value makes an inverse function fail");
    }
    const long double limit = names.function == TrigFunction::kHaversine ? 180 : 90;
    check(*angle >= 0 && *angle <= limit, "the principal angle lies in its range", typed, kind,
          names.menuNumber, static_cast<double>(*angle));
    for (const std::string& row : screen.rows()) {
      check(row.find('-') == std::string::npos, "no angle is written with a minus sign", typed,
            kind, names.menuNumber);
    }
  }
}

}  // namespace
}  // namespace brasswick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick::fuzz;
  const double first = doubleAt(data, size, 0);
  const double second = doubleAt(data, size, 8);
  const unsigned choice = size > 16 ? data[16] : 0;
  if (!std::isfinite(first) || !std::isfinite(second)) return 0;
  checkPage(first, second, choice % 2 == 0 ? ".#####" : ".###########");
  checkInverse(first, 1 + (choice / 2) % 4);
  return 0;
}
