#include "angle/angle_text.h"

#include <array>
#include <optional>

#include "angle/exact_angle.h"
#include "numeric/number_text.h"

namespace brasswick {
namespace {

constexpr std::string_view kNotAnAngle = "is not an angle";
constexpr std::string_view kNotDegreesAndMinutes = "is not degrees and minutes";
constexpr std::string_view kNotANumber = "is not a number";

// What may follow the degrees: the degree sign in UTF-8 and in Latin-1, the
// masculine ordinal typed for it, a colon.
constexpr std::array<std::string_view, 4> kDegreeMarks = {"\xC2\xB0", "\xC2\xBA", "\xB0", ":"};
// What may follow the minutes: the apostrophe and the prime.
constexpr std::array<std::string_view, 2> kMinuteMarks = {"'", "\xE2\x80\xB2"};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <std::size_t N>
bool takeMark(std::string_view& text, const std::array<std::string_view, N>& marks, bool atEnd) {
  for (const std::string_view mark : marks) {
    if (atEnd ? text.ends_with(mark) : text.starts_with(mark)) {
      atEnd ? text.remove_suffix(mark.size()) : text.remove_prefix(mark.size());
      return true;
    }
  }
  return false;
}

// Where the degrees end: at a blank or at a degree mark.
std::size_t degreesEnd(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (isBlank(text[at])) return at;
    std::string_view rest = text.substr(at);
    if (takeMark(rest, kDegreeMarks, false)) return at;
  }
  return text.size();
}

// Digits with at most one point, and at least one digit.
bool isPlainNumber(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (isDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// One number of the angle, or nothing when the text is none.
bool readNumber(std::string_view text, AngleNumbers numbers, Decimal& out) {
  if (numbers == AngleNumbers::kNavigators) {
    if (!isPlainNumber(text)) return false;
  } else if (text.empty() || text.front() == '+' || text.front() == '-') {
    return false;
  }
  const std::optional<ParsedNumber> parsed = parseWholeNumber(text);
  if (parsed) out = parsed->decimal;
  return parsed.has_value();
}

}  // namespace

AngleReading readAngleText(std::string_view text, AngleNumbers numbers) {
  // A navigator's angle that is none is no angle; an angle of any number is
  // a number, or degrees and minutes, that is none.
  const bool navigators = numbers == AngleNumbers::kNavigators;
  const std::string_view malformed = navigators ? kNotAnAngle : kNotDegreesAndMinutes;
  AngleReading reading;
  AngleText& angle = reading.angle;
  std::string_view rest = trimmed(text);
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    angle.negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  const bool minuteMark = takeMark(rest, kMinuteMarks, true);
  rest = trimmed(rest);

  const std::size_t end = degreesEnd(rest);
  const std::string_view degrees = rest.substr(0, end);
  std::string_view after = trimmed(rest.substr(end));
  const bool colon = after.starts_with(':');
  const bool degreeMark = takeMark(after, kDegreeMarks, false);
  after = trimmed(after);

  if (end == rest.size() || (after.empty() && !colon && degreeMark)) {
    // Degrees alone, or minutes alone with their mark.
    Decimal& number = minuteMark && !degreeMark ? angle.minutes : angle.degrees;
    if (!readNumber(degrees, numbers, number))
      reading.refusal = navigators ? kNotAnAngle : kNotANumber;
    if (minuteMark && degreeMark) reading.refusal = malformed;
    return reading;
  }
  if (after.empty() || degreesEnd(after) != after.size() ||
      !readNumber(degrees, numbers, angle.degrees) || !readNumber(after, numbers, angle.minutes)) {
    reading.refusal = malformed;
    return reading;
  }
  if (numbers == AngleNumbers::kNavigators) {
    if (degrees.find('.') != std::string_view::npos) {
      reading.refusal = "has a fraction of a degree before its minutes";
    } else if (compare(angle.minutes, decimalOf(60)) >= 0) {
      reading.refusal = "has minutes of 60 or more";
    }
  }
  return reading;
}

Decimal signedMinutes(const AngleText& angle) {
  const Decimal minutes = angleInMinutes(angle.degrees, angle.minutes);
  return angle.negative ? negated(minutes) : minutes;
}

}  // namespace brasswick
