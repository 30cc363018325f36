// The operands and option values of a command line, read as numbers,
// angles and function names.
#pragma once

#include <string>
#include <string_view>

#include "numeric/stops.h"

namespace brasswick {

// The whole text as one number of the program's number syntax; `what` names
// it in the message. A number beyond the double range raises "Overflow".
double readNumber(std::string_view text, std::string_view what);

// Degrees and minutes as they are given: "47", "47.2233", "47:13.4",
// "47°13.4'" or "47 13.4".
struct AngleArgument {
  double degrees = 0;
  double minutes = 0;
};
AngleArgument readAngle(std::string_view text, std::string_view what);

// 1 haversine, 2 sine, 3 cosecant, 4 tangent, 5 cotangent, 6 secant, 7
// cosine, by full or short name in either case.
int readFunction(std::string_view name);

// A whole number from 5 to 11; anything else, one beyond the double range
// too, is a UsageError.
int readPlaces(std::string_view text);

}  // namespace brasswick
