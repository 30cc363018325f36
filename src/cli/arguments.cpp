/*
 * Turns the words of a command line into numbers, angles, functions and places, and makes the
 * user's text fit to show in a message. The number readers trim the text and have it read as one
 * number. Text that is none becomes a UsageError, or nothing from numberIn, while an error found
 * in a number is left to numberOrRaise. No state is kept between calls.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "angle/angle_text.h"
#include "console/code_page.h"
#include "numeric/number_text.h"

namespace brasswick {

namespace {

constexpr std::size_t kShownCharacters = 64;

// The length of the UTF-8 sequence at the start of `text`, 0 for a byte that
// does not start one (an overlong form, a surrogate or one beyond U+10FFFF
// among them).
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty, as its first byte is read before any check of length; shownText
  // calls this only with bytes left.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t point = 0;
  if (lead < 0x80) return 1;
  // C0 and C1 could start only overlong forms of ASCII, and F5 upwards only points beyond
  // U+10FFFF, so neither counts as a start.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: C2 B0 gives 0x02, then (0x02 << 6) | 0x30 = 0xB0, the
    // degree sign.
    point = (point << 6) | (byte(i) & 0x3F);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

void appendEscaped(std::string& out, std::string_view bytes) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  for (const char c : bytes) {
    // Where char is signed, a byte from 0x80 up would be negative and index outside kHex.
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    // Tested only while text is left, so exactly 64 characters are shown without the mark. An
    // escaped character counts as one, however long its escape.
    if (characters == kShownCharacters) return shown + "...";
    const std::size_t length = utf8Length(text.substr(at));
    // A byte that starts no sequence is taken alone, so the loop moves on and reads the next byte
    // afresh.
    const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
    const auto lead = static_cast<unsigned char>(character[0]);
    const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
    if (length == 0 || lead < 0x20 || lead == 0x7F || c1) {
      appendEscaped(shown, character);
    } else if (lead == '\\') {
      // Doubled so that a typed \x1B cannot be mistaken for an escaped control byte.
      shown += "\\\\";
    } else {
      shown += character;
    }
    at += character.size();
  }
  return shown;
}

std::string quoted(std::string_view text) { return "\"" + shownText(text) + "\""; }
std::string singleQuoted(std::string_view text) { return "'" + shownText(text) + "'"; }

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

namespace {

// The whole text as one number, or the error that reading it finds.
NumberReading readWholeNumber(std::string_view text, std::string_view what) {
  const std::string_view number = trimmed(text);
  if (number.empty()) throw UsageError{std::string(what) + " is empty"};
  const std::optional<NumberReading> reading = readWholeNumberText(number);
  if (!reading) throw UsageError{std::string(what) + " " + quoted(text) + " is not a number"};
  return *reading;
}

}  // namespace

Decimal readExactNumber(std::string_view text, std::string_view what) {
  return numberOrRaise(readWholeNumber(text, what)).decimal;
}

double readNumber(std::string_view text, std::string_view what) {
  return numberOrRaise(readWholeNumber(text, what)).value;
}

std::optional<double> numberIn(std::string_view text) {
  const std::optional<NumberReading> reading = readWholeNumberText(trimmed(text));
  if (!reading) return std::nullopt;
  return numberOrRaise(*reading).value;
}

AngleArgument readAngle(std::string_view text, std::string_view what) {
  const AngleReading reading = readAngleText(text, AngleNumbers::kAnyNumber);
  if (!reading.refusal.empty()) {
    throw UsageError{std::string(what) + " " + quoted(text) + " " + std::string(reading.refusal)};
  }
  // The sign in front is the whole angle's.
  const AngleText& angle = reading.angle;
  // Both parts take the sign: for -0:30 the degrees are 0, and the minutes have to carry it.
  if (!angle.negative) return {angle.degrees, angle.minutes};
  return {negated(angle.degrees), negated(angle.minutes)};
}

TrigFunction readFunction(std::string_view name) {
  const std::string folded = lowerCase(name);
  for (const TrigFunctionNames& known : kTrigFunctionNames) {
    // Some functions have no otherShortName; without the test for empty, an empty name would match
    // them.
    if (folded == known.longName || folded == known.shortName ||
        (!known.otherShortName.empty() && folded == known.otherShortName)) {
      return known.function;
    }
  }
  throw UsageError{"unknown function " + quoted(name)};
}

int readPlaces(std::string_view text) {
  const NumberReading reading = readWholeNumber(text, "the number of places");
  // One beyond the double range ("1e999") is no number of places either.
  const double places = reading.error == 0 ? reading.number.value : 0;
  // The range comes first, as a negation, so that NaN fails it and the cast sees only 5 to 11; 5.5
  // then differs from its cast, 5, and is refused.
  if (!(places >= 5 && places <= 11) || places != static_cast<int>(places)) {
    throw UsageError{"places must be a whole number from 5 to 11, not " + quoted(text)};
  }
  return static_cast<int>(places);
}

}  // namespace brasswick
