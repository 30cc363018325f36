#include "cli/form_arguments.h"

#include <cctype>
#include <cmath>
#include <string>

#include "cli/arguments.h"

namespace brasswick {

long double readNamedAngle(std::string_view text, std::string_view what, char positive,
                           char negative, long double limit) {
  std::string_view angle = text;
  while (!angle.empty() && angle.back() == ' ') angle.remove_suffix(1);
  int named = 0;
  if (!angle.empty()) {
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(angle.back())));
    if (last == positive || last == negative) {
      named = last == positive ? 1 : -1;
      angle.remove_suffix(1);
    } else if (std::isalpha(static_cast<unsigned char>(last))) {
      throw UsageError{std::string(what) + " " + quoted(text) + " is named " + positive + " or " +
                       negative};
    }
  }
  const long double degrees = readSignedAngle(angle, what);
  const bool signed_ = !angle.empty() && (angle.front() == '-' || angle.front() == '+');
  if (named != 0 && signed_) {
    throw UsageError{std::string(what) + " " + quoted(text) + " has both a sign and a name"};
  }
  if (named == 0 && !signed_ && degrees != 0) {
    throw UsageError{std::string(what) + " " + quoted(text) + " needs its name, " + positive +
                     " or " + negative};
  }
  if (std::fabs(degrees) > limit) {
    throw UsageError{std::string(what) + " " + quoted(text) + " lies beyond " +
                     std::to_string(static_cast<int>(limit)) + " degrees"};
  }
  return named < 0 ? -degrees : degrees;
}

long double readSignedAngle(std::string_view text, std::string_view what) {
  const AngleArgument angle = readAngle(text, what);
  // The sign in front is the sign of the whole angle, whichever of the
  // degrees and the minutes readAngle gives it to.
  const long double magnitude =
      std::fabs(approximate(angle.degrees)) + std::fabs(approximate(angle.minutes)) / 60;
  const std::size_t first = text.find_first_not_of(' ');
  const bool negative = first != std::string_view::npos && text[first] == '-';
  return negative ? -magnitude : magnitude;
}

}  // namespace brasswick
