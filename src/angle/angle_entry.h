// The two angle prompts of the function table. At the degree prompt the
// minutes may follow the degrees on the same line, as a navigator writes an
// angle: "47 13.4", "47°13.4'", "-47°13.4'", or minutes alone, "13.4'".
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "dialogue/calculator.h"
#include "numeric/decimal.h"

namespace brasswick {

// A number as the prompts keep it (a double) and as it was typed.
struct TypedNumber {
  double value = 0;
  Decimal exact;
};

struct TypedAngle {
  TypedNumber degrees;
  std::optional<TypedNumber> minutes;  // when minutes stand on the line
};

// The degrees are the first number, up to blanks or a degree sign (code page
// 437's, or the UTF-8 bytes of U+00B0); a number after them is the minutes,
// with an optional minute sign. A first number followed by a minute sign
// alone is the minutes, with 0 degrees. A sign in front of the line applies
// to the whole angle: "-47 13.4" is -47 degrees and -13.4 minutes. What
// follows is ignored. Raises what parseNumber raises.
TypedAngle readDegreesAndMinutes(std::string_view text);

// A line of degrees and minutes whose minutes carry a minus sign of their
// own ("47 -13.4"): a bad angle.
bool hasSignedMinutes(std::string_view text);

// Whether a second number stands after the first one, behind blanks:
// "12 34", not "12", "12'" or "12 abc".
bool holdsTwoNumbers(std::string_view text);

// enterNumber on the angle's degrees; minutes typed on the same line go into
// its minutes, the default of the minute prompt. A line with signed minutes
// gets "Redo from start" and is asked for again.
void enterDegrees(Console& console, CalculatorState& state);

// enterNumber on the angle's minutes, except that a line of two numbers is
// refused with "Redo from start" and asked for again.
void enterMinutes(Console& console, CalculatorState& state);

}  // namespace brasswick
