#include "angle/angle_entry.h"

#include <cctype>
#include <string>

#include "console/code_page.h"
#include "dialogue/calculator.h"
#include "numeric/number_text.h"
#include "numeric/report_lines.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

constexpr std::string_view kUtf8DegreeSign = "\xC2\xB0";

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

}  // namespace

TypedAngle readDegreesAndMinutes(std::string_view text) {
  TypedAngle angle;
  std::size_t pos = skipBlanks(text, 0);
  const std::size_t degreesEnd = numberEnd(text, pos);
  angle.degrees = parseNumber(text.substr(pos, degreesEnd - pos)).value;

  pos = skipBlanks(text, degreesEnd);
  pos = skipBlanks(text, pos + degreeSignAt(text.substr(pos)));
  const std::string_view rest = text.substr(pos);
  if (startsNumber(rest)) angle.minutes = parseNumber(rest.substr(0, numberEnd(rest, 0))).value;
  return angle;
}

bool holdsTwoNumbers(std::string_view text) {
  const std::size_t first = skipBlanks(text, 0);
  const std::size_t firstEnd = numberEnd(text, first);
  if (firstEnd == text.size() || !isBlank(text[firstEnd])) return false;
  return startsNumber(text.substr(first)) && startsNumber(text.substr(skipBlanks(text, firstEnd)));
}

void enterDegrees(Console& console, double& degrees, double& minutes) {
  const std::string text = enterField(console, degrees);
  if (text.empty()) return;
  // A number that does not convert stops the program, as in enterNumber.
  SectionScope section(section::kPromptedEntry);
  const TypedAngle angle = readDegreesAndMinutes(text);
  degrees = angle.degrees;
  if (angle.minutes) minutes = *angle.minutes;
}

void enterMinutes(Console& console, double& minutes) {
  const std::string text = enterField(console, minutes, holdsTwoNumbers);
  if (text.empty()) return;
  SectionScope section(section::kPromptedEntry);
  minutes = parseNumber(text).value;
}

}  // namespace brasswick
