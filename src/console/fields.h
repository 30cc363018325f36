// The field rules of a typed line: text fields (plain, or in double quotes)
// and number fields, separated by commas.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace brasswick {

// What a typed line gives: the values of its fields, or nothing when the
// line does not fit the kinds (too few or too many fields, text after a
// closing quote, a number field with more than its number). A number field
// that fails to convert gives nothing and the code of its error ("Overflow",
// "Type mismatch"), which the line entry writes before "Redo from start".
struct SplitLine {
  std::optional<std::vector<FieldValue>> values;
  int error = 0;  // 0 unless a number field failed to convert
};

SplitLine splitFields(std::string_view line, std::span<const FieldKind> kinds);

}  // namespace brasswick
