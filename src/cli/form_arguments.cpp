/*
 * Reads the numbers and angles given to the form commands, strictly, and refuses with a UsageError
 * that quotes the argument as typed. Angles go through one shared reading to exact minutes and are
 * held to their limit there, before a sign or name is applied. Plain numbers are checked character
 * by character before they are converted.
 */
#include "cli/form_arguments.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "angle/angle_text.h"
#include "angle/exact_angle.h"
#include "cli/arguments.h"

namespace brasswick {
namespace {

UsageError refusal(std::string_view text, std::string_view what, std::string_view why) {
  return UsageError{std::string(what) + " " + quoted(text) + " " + std::string(why)};
}

// The angle as a navigator writes it, or the refusal of the whole argument.
AngleText navigatorsAngle(std::string_view angle, std::string_view text, std::string_view what) {
  // `angle` may already have lost its name letter, so `text` comes along for the message to show
  // the whole argument.
  const AngleReading reading = readAngleText(angle, AngleNumbers::kNavigators);
  if (!reading.refusal.empty()) throw refusal(text, what, reading.refusal);
  return reading.angle;
}

// The angle's magnitude in minutes, at most `limit` degrees.
Decimal minutesWithin(const AngleText& angle, std::string_view text, std::string_view what,
                      int limit) {
  const Decimal minutes = angleInMinutes(angle.degrees, angle.minutes);
  // The comparison is exact and the limit itself is allowed: with 90 degrees, 5400 minutes pass
  // and 5400.1 are refused.
  if (compare(minutes, decimalOf(60 * static_cast<std::int64_t>(limit))) > 0) {
    throw refusal(text, what, "lies beyond " + std::to_string(limit) + " degrees");
  }
  return minutes;
}

}  // namespace

Decimal readNamedAngle(std::string_view text, std::string_view what, char positive, char negative,
                       int limit) {
  std::string_view angle = trimmed(text);
  int named = 0;
  if (!angle.empty()) {
    // Makes a small "n" as good as "N". The cast matters because the last byte may belong to a
    // degree or minute mark, and toupper is undefined for a negative char.
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(angle.back())));
    if (last == positive || last == negative) {
      named = last == positive ? 1 : -1;
      angle.remove_suffix(1);
    } else if (std::isalpha(static_cast<unsigned char>(last))) {
      throw refusal(text, what, std::string("is named ") + positive + " or " + negative);
    }
  }
  const std::string_view body = trimmed(angle);
  const bool signed_ = !body.empty() && (body.front() == '-' || body.front() == '+');
  const AngleText written = navigatorsAngle(angle, text, what);
  const Decimal minutes = minutesWithin(written, text, what, limit);
  if (named != 0 && signed_) throw refusal(text, what, "has both a sign and a name");
  // Zero needs no name, as it is the same on either side.
  if (named == 0 && !signed_ && !minutes.isZero()) {
    throw refusal(text, what, std::string("needs its name, ") + positive + " or " + negative);
  }
  // Only one of the two can hold here, since a name beside a sign was refused above. "50:12.3S" is
  // 3012.3 minutes and gives -3012.3.
  return named < 0 || written.negative ? negated(minutes) : minutes;
}

Decimal readSignedAngle(std::string_view text, std::string_view what, int limit) {
  const AngleText written = navigatorsAngle(text, text, what);
  const Decimal minutes = minutesWithin(written, text, what, limit);
  return written.negative ? negated(minutes) : minutes;
}

Decimal readHourAngle(std::string_view text, std::string_view what) {
  const AngleText written = navigatorsAngle(text, text, what);
  const CircleAngle angle = onTheCircle(signedMinutes(written));
  // A negative angle is taken from the full circle: -30 degrees becomes 330. The test for zero
  // keeps -360 at 0, where the subtraction would give a whole circle.
  if (!angle.negative || angle.minutes.isZero()) return angle.minutes;
  return sum(decimalOf(kMinutesPerCircle), negated(angle.minutes));
}

std::string shortNumber(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10Lg", value);
  return text;
}

DecimalWithUnit readDecimalWithUnit(std::string_view text, std::string_view what,
                                    std::initializer_list<std::string_view> units) {
  const auto refusal = [&](std::string_view why) {
    return UsageError{std::string(what) + " " + quoted(text) + " " + std::string(why)};
  };
  std::string_view rest = trimmed(text);
  DecimalWithUnit result;
  int index = 0;
  // The first unit that fits wins, so a unit that is the ending of another has to stand after it
  // in the list.
  for (const std::string_view unit : units) {
    if (!unit.empty() && rest.ends_with(unit)) {
      rest = trimmed(rest.substr(0, rest.size() - unit.size()));
      result.unit = index;
      break;
    }
    ++index;
  }
  std::string number(rest);
  // Checked by hand because strtold would also take exponents, hexadecimal, infinity and nan. "5."
  // and ".5" pass; a lone "." has no digit and is refused.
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
  // With no units in the list, a number with a letter behind it is refused as no number. Both
  // bounds are allowed values.
  const long double value = readDecimalWithUnit(text, what, {}).value;
  if (value < least || value > most) {
    throw UsageError{std::string(what) + " " + quoted(text) + " is not from " + shortNumber(least) +
                     " to " + shortNumber(most)};
  }
  return value;
}

}  // namespace brasswick
