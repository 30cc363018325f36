// The operands and option values of a command line, read as numbers,
// angles and function names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/refusals.h"
#include "dialogue/trig_functions.h"
#include "numeric/decimal.h"

namespace brasswick {

// The text as a message on a terminal may show it: each control character,
// C1 control and byte that is not part of UTF-8 as \xHH, a backslash as
// \\; after 64 characters it is cut, "..." marking the cut.
std::string shownText(std::string_view text);
// shownText in double quotes, as a message names a value given: "abc".
std::string quoted(std::string_view text);
// shownText in single quotes, as getopt_long names an option: '--x'.
std::string singleQuoted(std::string_view text);
// The text with its ASCII letters in lower case: names are read in either.
std::string lowerCase(std::string_view text);
// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

// The whole text as one number of the program's number syntax; `what` names
// it in the message. A number beyond the double range raises "Overflow".
double readNumber(std::string_view text, std::string_view what);
// The same number exactly as written.
Decimal readExactNumber(std::string_view text, std::string_view what);
// The same number, or nothing for text that is none (empty text too).
std::optional<double> numberIn(std::string_view text);

// Degrees and minutes as they are given: "47", "47.2233", "47:13.4",
// "47°13.4'", "47 13.4", or minutes alone, "13.4'". A sign in front applies
// to the whole angle ("-47:13.4" is -47 degrees and -13.4 minutes); a sign
// on the minutes is refused. Each exactly as written.
struct AngleArgument {
  Decimal degrees;
  Decimal minutes;
};
AngleArgument readAngle(std::string_view text, std::string_view what);

// A function by its long or short name, in either case.
TrigFunction readFunction(std::string_view name);

// A whole number from 5 to 11; anything else, one beyond the double range
// too, is a UsageError.
int readPlaces(std::string_view text);

}  // namespace brasswick
