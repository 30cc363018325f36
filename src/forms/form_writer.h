// The lines of a worked form as they are written: a label, the angle the
// line is of, the value the tables give and a note, in columns (code page
// 437, one character a byte), and sentences under the form carried over to
// 79 columns; with the small texts its lines are made of.
#pragma once

#include <string>
#include <string_view>

#include "console/code_page.h"
#include "forms/table_values.h"

namespace brasswick {

// The capital theta and the degree sign of code page 437.
inline const std::string kTheta(1, static_cast<char>(233));
inline const std::string kDegree(1, kDegreeSign);

// What the lines call the hour angle, the two latitudes, the zenith
// distance and the altitude: a sight's names, or a track's.
struct Names {
  std::string_view hourAngle;
  std::string_view latitude;
  std::string_view declination;
  std::string_view zenithDistance;
  std::string_view altitude;
};

// The lines of a form, in columns wide enough for the places that the
// values stand apart; the blanks at a line's end are left out.
class FormWriter {
 public:
  explicit FormWriter(int places);

  void line(std::string_view label, std::string_view angle, std::string_view value = "",
            std::string_view note = "");
  void number(std::string_view label, std::string_view angle, const TableNumber& value,
              std::string_view note = "");
  // A sentence under the form, its words carried over to lines of at most
  // 79 columns.
  void note(std::string_view sentence);
  void text(std::string_view text) { out_ += text; }

  int places() const { return places_; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  int places_;
  std::size_t valueWidth_;
};

// "SIGHT REDUCTION BY HAVERSINES, TABLES TO 5 PLACES" and a blank line.
std::string placesHeading(std::string_view what, int places);
// "5-place tables".
std::string tablesName(int places);
// An angle in tenths of a minute with its name after it; 0 has no name.
std::string namedAngle(long tenths, char positive, char negative);
// Tenths of a minute of arc as nautical miles to the tenth ("4.2"), with
// " nm" after it; minutes rounded to the tenth.
std::string milesNumber(long tenths);
std::string milesText(long tenths);
std::string milesText(long double minutes);
// A number as typed, in its shortest decimal: "2.4", "10".
std::string shortestDecimal(long double value);
// A number to one decimal: "11.9".
std::string tenthsOfUnit(long double value);
// A true direction to the tenth of a degree, as a course or an azimuth is
// laid off ("133.7°"), from tenths of a minute or from degrees.
std::string directionText(long tenths);
std::string directionText(long double degrees);
// Degrees straight through to the nearest tenth of a minute, and as the
// page writes that angle.
long straightTenths(long double degrees);
std::string straightAngleText(long double degrees);

}  // namespace brasswick
