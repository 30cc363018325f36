// The two angle prompts of the function table. At the degree prompt the
// minutes may follow the degrees on the same line, as a navigator writes an
// angle: "47 13.4", "47°13.4'".
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"

namespace brasswick {

struct TypedAngle {
  double degrees = 0;
  std::optional<double> minutes;  // when a second number follows the degrees
};

// The degrees are the first number, up to blanks or a degree sign (code page
// 437's, or the UTF-8 bytes of U+00B0); a number after them is the minutes,
// with an optional minute sign. What follows is ignored. Raises what
// parseNumber raises.
TypedAngle readDegreesAndMinutes(std::string_view text);

// Whether a second number stands after the first one, behind blanks:
// "12 34", not "12", "12'" or "12 abc".
bool holdsTwoNumbers(std::string_view text);

// enterNumber on `degrees`; minutes typed on the same line go into `minutes`,
// the default of the minute prompt.
void enterDegrees(Console& console, double& degrees, double& minutes);

// enterNumber on `minutes`, except that a line of two numbers is refused
// with "Redo from start" and asked for again.
void enterMinutes(Console& console, double& minutes);

}  // namespace brasswick
