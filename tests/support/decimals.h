// Exact decimals for the tests: as typed, and the shortest that gives back a
// double.
#pragma once

#include <charconv>
#include <string_view>

#include "numeric/decimal.h"
#include "numeric/number_text.h"

namespace brasswick::support {

inline Decimal typed(std::string_view text) { return parseNumber(text).decimal; }

inline Decimal decimalNear(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return typed(std::string_view(text, static_cast<std::size_t>(end - text)));
}

}  // namespace brasswick::support
