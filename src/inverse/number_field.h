// One number read at a prompt, as both halves of the inverse path ask.
#pragma once

#include <string_view>

#include "console/console.h"

namespace brasswick {

// The prompt, "? " and one number field. No default is shown and the
// type-ahead is kept; a line that does not give exactly one number is asked
// for again by the console.
double enterOneNumber(Console& console, std::string_view prompt);

}  // namespace brasswick
