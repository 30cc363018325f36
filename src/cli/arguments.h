// The words of a command line: operands, options and the values they name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/trig_functions.h"

namespace brasswick {

// A command line that cannot be run; the message names the problem.
struct UsageError {
  std::string message;
};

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
// The same number to the 18 digits a long double keeps.
long double readExactNumber(std::string_view text, std::string_view what);

// Degrees and minutes as they are given: "47", "47.2233", "47:13.4",
// "47°13.4'", "47 13.4", or minutes alone, "13.4'". A sign in front applies
// to the whole angle ("-47:13.4" is -47 degrees and -13.4 minutes); a sign
// on the minutes is refused. Each to the 18 digits a long double keeps.
struct AngleArgument {
  long double degrees = 0;
  long double minutes = 0;
};
AngleArgument readAngle(std::string_view text, std::string_view what);

// A function by its long or short name, in either case.
TrigFunction readFunction(std::string_view name);

// A whole number from 5 to 11.
int readPlaces(std::string_view text);

}  // namespace brasswick
