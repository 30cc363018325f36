#include "angle/show_angle.h"

#include <cmath>
#include <string>

#include "angle/exact_angle.h"
#include "console/code_page.h"
#include "dialogue/report_sections.h"
#include "numeric/arithmetic.h"
#include "numeric/pattern.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// 9.95 in single precision, widened: minutes from 10.0 up fill both
// positions of "##.#", those up to 9.9 get a leading zero.
constexpr double kTwoDigitMinutes = 9.949999809265137;

const Pattern kDegreesPattern("###");
const Pattern kMinutesPattern("##.#");
const Pattern kLeadingZeroMinutesPattern("0#.#");

}  // namespace

void appendAngleText(std::string& out, long double degrees, std::string_view degreeSign) {
  SectionScope section(section::kShowAngle);
  long double angle = std::fabs(degrees);

  // Minutes to the nearest tenth, halves up.
  double minutes = store(divide(floorOf((angle - truncate(angle)) * 600 + 0.5L), 10));

  // Only exactly 60.0 can come out here; it carries into the degrees.
  if (minutes >= 60) {
    minutes = 0;
    angle += 1;
  }

  const long double wholeDegrees = floorOf(angle);
  // An angle that shows as 0 degrees 0.0 minutes has no sign.
  const bool shownAsZero = wholeDegrees == 0 && minutes == 0;
  out += signOf(degrees) == -1 && !shownAsZero ? '-' : ' ';
  appendPattern(out, kDegreesPattern, static_cast<double>(wholeDegrees));
  out += degreeSign;
  appendPattern(out, minutes >= kTwoDigitMinutes ? kMinutesPattern : kLeadingZeroMinutesPattern,
                minutes);
  out += '\'';
}

void appendAngleText(std::string& out, const Decimal& minutes, std::string_view degreeSign) {
  SectionScope section(section::kShowAngle);
  const DegreesAndMinutes shown = degreesAndMinutes(minutes, 1);
  // An angle that shows as 0 degrees 0.0 minutes has no sign.
  const bool shownAsZero = shown.wholeDegrees.isZero() && shown.minuteUnits == 0;
  out += minutes.negative && !shownAsZero ? '-' : ' ';
  appendPattern(out, kDegreesPattern, shown.wholeDegrees);
  out += degreeSign;
  appendPattern(out, shown.minuteUnits >= 100 ? kMinutesPattern : kLeadingZeroMinutesPattern,
                makeDecimal(false, std::to_string(shown.minuteUnits), -1));
  out += '\'';
}

std::string angleText(long double degrees) {
  std::string text;
  appendAngleText(text, degrees, std::string_view(&kDegreeSign, 1));
  return text;
}

// Each piece is one character or a pattern's output, so writing the whole
// text character by character places it exactly as the pieces would be.
void showAngle(Console& console, long double degrees) {
  console.writeCharacters(angleText(degrees));
}

void showAngle(Console& console, const Decimal& minutes) {
  std::string text;
  appendAngleText(text, minutes, std::string_view(&kDegreeSign, 1));
  console.writeCharacters(text);
}

}  // namespace brasswick
