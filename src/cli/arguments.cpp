#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "console/code_page.h"
#include "numeric/number_text.h"
#include "numeric/run_error.h"

namespace brasswick {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

namespace {

// What may stand between degrees and minutes: the degree sign in UTF-8, a
// colon, the degree sign in Latin-1, blanks.
constexpr std::array<std::string_view, 4> kSeparators = {kUtf8DegreeSign, ":", "\xB0", " "};

ParsedNumber readWholeNumber(std::string_view text, std::string_view what) {
  const std::string_view number = trimmed(text);
  if (number.empty()) throw UsageError{std::string(what) + " is empty"};
  const ParsedNumber parsed = parseNumber(number);
  if (parsed.next != number.size()) {
    throw UsageError{std::string(what) + " " + quoted(text) + " is not a number"};
  }
  return parsed;
}

AngleArgument anglePart(const Decimal& degrees, const Decimal& minutes) {
  return {degrees, minutes};
}

}  // namespace

Decimal readExactNumber(std::string_view text, std::string_view what) {
  return readWholeNumber(text, what).decimal;
}

double readNumber(std::string_view text, std::string_view what) {
  return readWholeNumber(text, what).value;
}

AngleArgument readAngle(std::string_view text, std::string_view what) {
  std::string_view angle = trimmed(text);
  const bool minuteSign = !angle.empty() && angle.back() == '\'';
  if (minuteSign) angle = trimmed(angle.substr(0, angle.size() - 1));

  // The first of the separators that the angle holds, in this order.
  std::size_t at = std::string_view::npos;
  std::size_t length = 0;
  for (const std::string_view separator : kSeparators) {
    at = separator == " " ? angle.find_first_of(" \t") : angle.find(separator);
    length = separator.size();
    if (at != std::string_view::npos) break;
  }
  if (at == std::string_view::npos) {
    const Decimal number = readExactNumber(angle, what);
    return minuteSign ? anglePart({}, number) : anglePart(number, {});  // "13.4'"
  }

  const std::string_view degrees = angle.substr(0, at);
  const std::string_view minutes = trimmed(angle.substr(at + length));
  if (minutes.empty() && angle[at] != ':') return anglePart(readExactNumber(degrees, what), {});
  if (minutes.empty() || minutes.find_first_of(":\t \xB0") != std::string_view::npos ||
      minutes.starts_with('-')) {
    throw UsageError{std::string(what) + " " + quoted(text) + " is not degrees and minutes"};
  }
  const Decimal minuteValue = readExactNumber(minutes, what);
  // The sign in front is the whole angle's.
  const bool negative = trimmed(degrees).starts_with('-');
  return anglePart(readExactNumber(degrees, what), negative ? negated(minuteValue) : minuteValue);
}

TrigFunction readFunction(std::string_view name) {
  std::string folded;
  for (const char c : name)
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const TrigFunctionNames& known : kTrigFunctionNames) {
    if (folded == known.longName || folded == known.shortName ||
        (!known.otherShortName.empty() && folded == known.otherShortName)) {
      return known.function;
    }
  }
  throw UsageError{"unknown function " + quoted(name)};
}

int readPlaces(std::string_view text) {
  double places = 0;
  try {
    places = readNumber(text, "the number of places");
  } catch (const RunError&) {  // "Overflow" for "1e999": still no number of places
    places = 0;
  }
  if (!(places >= 5 && places <= 11) || places != static_cast<int>(places)) {
    throw UsageError{"places must be a whole number from 5 to 11, not " + quoted(text)};
  }
  return static_cast<int>(places);
}

}  // namespace brasswick
