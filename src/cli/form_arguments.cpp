#include "cli/form_arguments.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/arguments.h"
#include "console/code_page.h"

namespace brasswick {
namespace {

// What may follow the degrees: the degree sign in UTF-8 and in Latin-1, the
// masculine ordinal that is typed for it, a colon; or blanks.
constexpr std::array<std::string_view, 4> kDegreeMarks = {kUtf8DegreeSign, "\xC2\xBA", "\xB0", ":"};
// What may follow the minutes: the apostrophe and the prime.
constexpr std::array<std::string_view, 2> kMinuteMarks = {"'", "\xE2\x80\xB2"};

// An angle as written: its sign, the digits of its whole degrees, what
// follows them, and the minutes.
struct WrittenAngle {
  bool negative = false;
  std::string wholeDegrees;  // digits
  long double fraction = 0;  // of the degrees, below 1
  long double minutes = 0;
};

class AngleReader {
 public:
  AngleReader(std::string_view text, std::string_view what) : text_(text), what_(what) {}

  UsageError refusal(std::string_view why) const {
    return UsageError{std::string(what_) + " " + quoted(text_) + " " + std::string(why)};
  }

  WrittenAngle read(std::string_view angle) const {
    angle = trimmed(angle);
    WrittenAngle written;
    if (!angle.empty() && (angle.front() == '-' || angle.front() == '+')) {
      written.negative = angle.front() == '-';
      angle.remove_prefix(1);
    }
    std::string digits;
    std::string fractionDigits;
    const bool point = number(angle, digits, fractionDigits);
    if (digits.empty() && fractionDigits.empty()) throw refusal("is not an angle");

    const bool colon = angle.starts_with(':');
    const bool degreeMark = skipMark(angle, kDegreeMarks);
    const std::size_t blanks = angle.find_first_not_of(" \t");
    angle.remove_prefix(blanks == std::string_view::npos ? angle.size() : blanks);
    if (angle.empty()) {
      if (colon) throw refusal("is not an angle");  // "50:" wants its minutes
      written.wholeDegrees = digits;
      written.fraction = fractionOf(fractionDigits);
      return written;
    }
    if (!degreeMark && blanks == 0) {
      // "12.3'": minutes alone.
      if (skipMark(angle, kMinuteMarks) && trimmed(angle).empty()) {
        written.minutes = minutesOf(digits, fractionDigits);
        return written;
      }
      throw refusal("is not an angle");
    }
    if (point) throw refusal("has a fraction of a degree before its minutes");
    written.wholeDegrees = digits;
    std::string minuteDigits;
    std::string minuteFraction;
    number(angle, minuteDigits, minuteFraction);
    if (minuteDigits.empty() && minuteFraction.empty()) throw refusal("is not an angle");
    skipMark(angle, kMinuteMarks);
    if (!trimmed(angle).empty()) throw refusal("is not an angle");
    written.minutes = minutesOf(minuteDigits, minuteFraction);
    return written;
  }

 private:
  // Digits, a point and digits from the front of `angle`; whether there was
  // a point.
  static bool number(std::string_view& angle, std::string& digits, std::string& fraction) {
    std::size_t at = 0;
    while (at < angle.size() && std::isdigit(static_cast<unsigned char>(angle[at])))
      digits += angle[at++];
    const bool point = at < angle.size() && angle[at] == '.';
    if (point) {
      ++at;
      while (at < angle.size() && std::isdigit(static_cast<unsigned char>(angle[at])))
        fraction += angle[at++];
    }
    angle.remove_prefix(at);
    return point;
  }

  template <std::size_t N>
  static bool skipMark(std::string_view& angle, const std::array<std::string_view, N>& marks) {
    for (const std::string_view mark : marks) {
      if (angle.starts_with(mark)) {
        angle.remove_prefix(mark.size());
        return true;
      }
    }
    return false;
  }

  static long double fractionOf(const std::string& digits) {
    return digits.empty() ? 0 : std::strtold(("0." + digits).c_str(), nullptr);
  }

  long double minutesOf(const std::string& digits, const std::string& fraction) const {
    if (digits.size() > 2) throw refusal("has minutes of 60 or more");
    const long double minutes = (digits.empty() ? 0 : std::stoi(digits)) + fractionOf(fraction);
    if (minutes >= 60) throw refusal("has minutes of 60 or more");
    return minutes;
  }

  std::string_view text_;
  std::string_view what_;
};

// The whole degrees as a number, or above `limit` when they are longer
// than any limit.
long double wholeOf(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  if (digits.size() - first > 6) return HUGE_VALL;
  return std::stol(digits.substr(first));
}

std::string limitText(long double limit) {
  return "lies beyond " + std::to_string(static_cast<int>(limit)) + " degrees";
}

long double magnitudeWithin(const AngleReader& reader, const WrittenAngle& angle,
                            long double limit) {
  const long double degrees = wholeOf(angle.wholeDegrees) + angle.fraction + angle.minutes / 60;
  if (degrees > limit) throw reader.refusal(limitText(limit));
  return degrees;
}

}  // namespace

std::string shortNumber(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10Lg", value);
  return text;
}

long double readNamedAngle(std::string_view text, std::string_view what, char positive,
                           char negative, long double limit) {
  const AngleReader reader(text, what);
  std::string_view angle = trimmed(text);
  int named = 0;
  if (!angle.empty()) {
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(angle.back())));
    if (last == positive || last == negative) {
      named = last == positive ? 1 : -1;
      angle.remove_suffix(1);
    } else if (std::isalpha(static_cast<unsigned char>(last))) {
      throw reader.refusal(std::string("is named ") + positive + " or " + negative);
    }
  }
  const std::string_view body = trimmed(angle);
  const bool signed_ = !body.empty() && (body.front() == '-' || body.front() == '+');
  const WrittenAngle written = reader.read(angle);
  const long double degrees = magnitudeWithin(reader, written, limit);
  if (named != 0 && signed_) throw reader.refusal("has both a sign and a name");
  if (named == 0 && !signed_ && degrees != 0) {
    throw reader.refusal(std::string("needs its name, ") + positive + " or " + negative);
  }
  return named < 0 || written.negative ? -degrees : degrees;
}

long double readSignedAngle(std::string_view text, std::string_view what, long double limit) {
  const AngleReader reader(text, what);
  const WrittenAngle written = reader.read(text);
  const long double degrees = magnitudeWithin(reader, written, limit);
  return written.negative ? -degrees : degrees;
}

long double readHourAngle(std::string_view text, std::string_view what) {
  const AngleReader reader(text, what);
  const WrittenAngle written = reader.read(text);
  int whole = 0;
  for (const char digit : written.wholeDegrees) whole = (whole * 10 + (digit - '0')) % 360;
  long double degrees = std::fmod(whole + written.fraction + written.minutes / 60, 360.0L);
  if (written.negative && degrees != 0) degrees = 360 - degrees;
  return degrees < 360 ? degrees : 0;
}

DecimalWithUnit readDecimalWithUnit(std::string_view text, std::string_view what,
                                    std::initializer_list<std::string_view> units) {
  const auto refusal = [&](std::string_view why) {
    return UsageError{std::string(what) + " " + quoted(text) + " " + std::string(why)};
  };
  std::string_view rest = trimmed(text);
  DecimalWithUnit result;
  int index = 0;
  for (const std::string_view unit : units) {
    if (!unit.empty() && rest.ends_with(unit)) {
      rest = trimmed(rest.substr(0, rest.size() - unit.size()));
      result.unit = index;
      break;
    }
    ++index;
  }
  std::string number(rest);
  std::size_t at = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  std::size_t digits = 0;
  bool point = false;
  for (; at < number.size(); ++at) {
    if (std::isdigit(static_cast<unsigned char>(number[at]))) {
      ++digits;
    } else if (number[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0 || at != number.size()) throw refusal("is not a number");
  if (digits > 40) throw refusal("is too long a number");
  result.value = std::strtold(number.c_str(), nullptr);
  return result;
}

long double readDecimal(std::string_view text, std::string_view what, long double least,
                        long double most) {
  const long double value = readDecimalWithUnit(text, what, {}).value;
  if (value < least || value > most) {
    throw UsageError{std::string(what) + " " + quoted(text) + " is not from " + shortNumber(least) +
                     " to " + shortNumber(most)};
  }
  return value;
}

}  // namespace brasswick
