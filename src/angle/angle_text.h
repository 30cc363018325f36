// Angles as people type them on one line, read one way wherever the program
// takes a typed angle (the page, the table, the book and the forms): degrees
// ("47.2233", "47°"), degrees and minutes ("47:13.4", "47°13.4'", "47 13.4",
// "47º13.4′") or minutes alone ("13.4'"). The degree sign may be UTF-8's or
// Latin-1's, or the masculine ordinal º typed for it; the minute mark the
// apostrophe or the prime ′. A sign in front is the whole angle's; the
// minutes have none of their own. Each number is kept exactly as typed.
#pragma once

#include <string_view>

#include "numeric/decimal.h"

namespace brasswick {

struct AngleText {
  bool negative = false;  // the sign in front
  Decimal degrees;        // without the sign
  Decimal minutes;        // without the sign
};

// How the numbers of an angle may be written.
enum class AngleNumbers {
  // The program's number syntax: an exponent ("1e28"), a radix number
  // ("&H1F"); a number beyond the double range raises "Overflow".
  kAnyNumber,
  // Digits and a point only, whole degrees before minutes, minutes below 60:
  // an angle as a navigator writes it.
  kNavigators,
};

// The angle, or why the text is none: "is not an angle" (a navigator's);
// "is not a number" or "is not degrees and minutes" (of any number); "has a
// fraction of a degree before its minutes", "has minutes of 60 or more".
// The refusal is empty when the angle was read.
struct AngleReading {
  AngleText angle;
  std::string_view refusal;
};
AngleReading readAngleText(std::string_view text, AngleNumbers numbers);

// The angle in minutes, with its sign: degrees * 60 + minutes.
Decimal signedMinutes(const AngleText& angle);

}  // namespace brasswick
