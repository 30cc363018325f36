// The words of a command line: operands, options and the values they name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/stops.h"

namespace brasswick {

struct KnownOption {
  std::string_view shortName;  // "-p"
  std::string_view longName;   // "--places"
  bool takesValue;
};

struct ParsedWords {
  std::vector<std::string_view> operands;
  std::vector<std::pair<std::string_view, std::string_view>> options;  // long name, value

  // The value of the last use of an option, or `otherwise`.
  std::string_view option(std::string_view longName, std::string_view otherwise) const;
  bool has(std::string_view longName) const;
};

// Splits the words after the command. A word that starts with "-" and then a
// digit or a point is an operand (a negative number), not an option.
ParsedWords parseWords(std::span<const std::string_view> words, std::span<const KnownOption> known);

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

// A whole number from 5 to 11.
int readPlaces(std::string_view text);

}  // namespace brasswick
