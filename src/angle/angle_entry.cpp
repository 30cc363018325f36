#include "angle/angle_entry.h"

#include <cctype>
#include <string>

#include "console/code_page.h"
#include "dialogue/calculator.h"
#include "dialogue/prompted_entry.h"
#include "dialogue/report_sections.h"
#include "numeric/number_text.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  return pos;
}

// The length of a degree sign at the start of `text`, 0 when none is there.
std::size_t degreeSignAt(std::string_view text) {
  if (text.starts_with(kDegreeSign)) return 1;
  if (text.starts_with(kUtf8DegreeSign)) return kUtf8DegreeSign.size();
  return 0;
}

// A digit, after an optional sign (and blanks) and point, or a radix
// number's "&".
bool startsNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) i = skipBlanks(text, i + 1);
  if (i < text.size() && text[i] == '.') ++i;
  const bool digit = i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  return digit || text.starts_with('&');
}

// The end of the number that starts at `pos`: parseNumber passes over
// blanks inside a number, so a blank (other than after its sign), a degree
// sign or a minute sign ends it here.
std::size_t numberEnd(std::string_view text, std::size_t pos) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) pos = skipBlanks(text, pos + 1);
  while (pos < text.size() && !isBlank(text[pos]) && text[pos] != '\'' &&
         degreeSignAt(text.substr(pos)) == 0) {
    ++pos;
  }
  return pos;
}

TypedNumber typedNumber(std::string_view text) {
  const ParsedNumber parsed = parseNumber(text);
  return {parsed.value, parsed.decimal};
}

// The texts of the degrees and the minutes on one line. A minute sign
// directly behind the first number makes it the minutes.
struct AnglePieces {
  std::string_view degrees;
  std::string_view minutes;
  bool minutesAlone = false;
};

AnglePieces anglePieces(std::string_view text) {
  AnglePieces pieces;
  std::size_t pos = skipBlanks(text, 0);
  const std::size_t degreesEnd = numberEnd(text, pos);
  pieces.degrees = text.substr(pos, degreesEnd - pos);
  pos = skipBlanks(text, degreesEnd);
  if (pos < text.size() && text[pos] == '\'') {
    pieces.minutesAlone = true;
    return pieces;
  }
  pos = skipBlanks(text, pos + degreeSignAt(text.substr(pos)));
  const std::string_view rest = text.substr(pos);
  if (startsNumber(rest)) pieces.minutes = rest.substr(0, numberEnd(rest, 0));
  return pieces;
}

TypedNumber negated(TypedNumber n) { return {-n.value, brasswick::negated(n.exact)}; }

}  // namespace

TypedAngle readDegreesAndMinutes(std::string_view text) {
  const AnglePieces pieces = anglePieces(text);
  TypedAngle angle;
  if (pieces.minutesAlone) {
    angle.minutes = typedNumber(pieces.degrees);
    return angle;
  }
  angle.degrees = typedNumber(pieces.degrees);
  if (!pieces.minutes.empty()) {
    angle.minutes = typedNumber(pieces.minutes);
    if (pieces.degrees.starts_with('-')) angle.minutes = negated(*angle.minutes);
  }
  return angle;
}

bool hasSignedMinutes(std::string_view text) { return anglePieces(text).minutes.starts_with('-'); }

bool holdsTwoNumbers(std::string_view text) {
  const std::size_t first = skipBlanks(text, 0);
  const std::size_t firstEnd = numberEnd(text, first);
  if (firstEnd == text.size() || !isBlank(text[firstEnd])) return false;
  return startsNumber(text.substr(first)) && startsNumber(text.substr(skipBlanks(text, firstEnd)));
}

void enterDegrees(Console& console, CalculatorState& state) {
  const std::string text = enterField(console, state.angleDegrees, hasSignedMinutes);
  if (text.empty()) return;
  // A number that does not convert stops the program, as in enterNumber.
  SectionScope section(section::kPromptedEntry);
  const TypedAngle angle = readDegreesAndMinutes(text);
  state.angleDegrees = angle.degrees.value;
  state.typedDegrees = angle.degrees.exact;
  if (angle.minutes) {
    state.angleMinutes = angle.minutes->value;
    state.typedMinutes = angle.minutes->exact;
  }
}

void enterMinutes(Console& console, CalculatorState& state) {
  const std::string text = enterField(console, state.angleMinutes, holdsTwoNumbers);
  if (text.empty()) return;
  SectionScope section(section::kPromptedEntry);
  const ParsedNumber minutes = parseNumber(text);
  state.angleMinutes = minutes.value;
  state.typedMinutes = minutes.decimal;
}

}  // namespace brasswick
