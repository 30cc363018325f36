// The words of the sight and track commands: options read with getopt_long,
// and angles with their names (N, S, E, W) after them or as a sign.
#pragma once

#include <getopt.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brasswick {

struct FormWords {
  std::vector<std::string> operands;
  std::vector<std::pair<int, std::string>> options;  // getopt_long's value, argument
};

// Reads `words` (after the command) with getopt_long. A word that starts
// with "-" and then a digit or a point is an operand (a negative angle), not
// an option. An unknown option or a missing argument is UsageError.
FormWords readFormWords(std::span<const std::string_view> words, const char* shortOptions,
                        const option* longOptions);

// The places of `-p`, 5 to 11, or 5.
int formPlaces(const FormWords& words);

// An angle in any form readAngle takes, with its name after it
// ("50:12.3N", "50°12.3'S", "004°30.0'W") or a sign in front (north and east
// positive): signed degrees. A name other than `positive` or `negative`, a
// name beside a sign, a non-zero angle with neither, and an angle above
// `limit` degrees are UsageError.
long double readNamedAngle(std::string_view text, std::string_view what, char positive,
                           char negative, long double limit);

// An angle with an optional sign in front and no name: signed degrees.
long double readSignedAngle(std::string_view text, std::string_view what);

}  // namespace brasswick
