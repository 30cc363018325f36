// The field rules of a typed line: text fields (plain, or in double quotes)
// and number fields, separated by commas.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace brasswick {

// The values of the fields, or nothing when the line does not fit the kinds
// (too few or too many fields, text after a closing quote, a number field
// with more than its number). A number field that fails to convert raises
// its RunError.
std::optional<std::vector<FieldValue>> splitFields(std::string_view line,
                                                   std::span<const FieldKind> kinds);

}  // namespace brasswick
