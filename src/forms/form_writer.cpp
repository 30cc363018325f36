/*
 * Gathers a form's text in one string, either as rows of padded columns or as sentences wrapped
 * between words, and turns angles, distances and directions into the short texts those rows hold.
 * Column widths are counted in bytes, which works because code page 437 has one byte to a
 * character. The number helpers take either whole tenths of a minute or long double values, and
 * overloads of one name differ in unit as well as type.
 */
#include "forms/form_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "forms/table_values.h"

namespace brasswick {
namespace {

constexpr std::size_t kLabelWidth = 28;
constexpr std::size_t kAngleWidth = 10;
constexpr std::size_t kValueWidth = 14;
constexpr std::size_t kNoteColumns = 79;

// A piece wider than its column is written whole and pushes the rest of the row to the right;
// nothing is cut.
void pad(std::string& out, std::size_t width, std::string_view piece, bool right) {
  const std::size_t blanks = piece.size() < width ? width - piece.size() : 0;
  if (right) out.append(blanks, ' ');
  out += piece;
  if (!right) out.append(blanks, ' ');
}

}  // namespace

// Five places keep the usual 14 columns; eleven need 11 + 5 = 16.
FormWriter::FormWriter(int places)
    : places_(places), valueWidth_(std::max<std::size_t>(kValueWidth, places + 5)) {}

void FormWriter::line(std::string_view label, std::string_view angle, std::string_view value,
                      std::string_view note) {
  // Marks where this row begins, so that trimming its end cannot eat into earlier text.
  const std::size_t start = out_.size();
  pad(out_, kLabelWidth, label, false);
  pad(out_, kAngleWidth, angle, true);
  pad(out_, valueWidth_, value, true);
  if (!note.empty()) {
    out_ += "  ";
    out_ += note;
  }
  while (out_.size() > start && out_.back() == ' ') out_.pop_back();
  out_ += '\n';
}

void FormWriter::number(std::string_view label, std::string_view angle, const TableNumber& value,
                        std::string_view note) {
  line(label, angle, tableNumberText(value), note);
}

void FormWriter::note(std::string_view sentence) {
  std::size_t column = 0;
  while (!sentence.empty()) {
    const std::size_t end = sentence.find(' ');
    const std::string_view word = sentence.substr(0, end);
    // The 1 is the blank before the word: at column 74 a word of 4 fits exactly and one of 5
    // starts a new line. A word longer than a whole line is not split.
    if (column > 0 && column + 1 + word.size() > kNoteColumns) {
      out_ += '\n';
      column = 0;
    } else if (column > 0) {
      out_ += ' ';
      ++column;
    }
    out_ += word;
    column += word.size();
    // The last word needs its own case: npos + 1 wraps to 0 and would start the sentence again
    // without end.
    sentence = end == std::string_view::npos ? "" : sentence.substr(end + 1);
  }
  out_ += '\n';
}

std::string placesHeading(std::string_view what, int places) {
  return std::string(what) + " BY HAVERSINES, TABLES TO " + std::to_string(places) + " PLACES\n\n";
}

std::string tablesName(int places) { return std::to_string(places) + "-place tables"; }

// An angle with its name after it; 0 has no name.
std::string namedAngle(long tenths, char positive, char negative) {
  std::string text = tenthsText(std::labs(tenths));
  if (tenths != 0) text += tenths > 0 ? positive : negative;
  return text;
}

// Tenths of a minute of arc as nautical miles to the tenth: "4.2".
std::string milesNumber(long tenths) {
  // The sign is written separately because -4 / 10 is 0 and would lose it; -4 gives -0.4.
  const long magnitude = std::labs(tenths);
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

std::string milesText(long tenths) { return milesNumber(tenths) + " nm"; }

std::string milesText(long double minutes) {
  return milesText(std::lround(static_cast<double>(minutes * 10)));
}

std::string shortestDecimal(long double value) {
  char text[64];
  // Narrowing to double first lets a typed 2.4 come back as 2.4, not as the longer digits of its
  // long double value.
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr;
  return std::string(text, end);
}

std::string tenthsOfUnit(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1Lf", value);
  return text;
}

// A true direction to the tenth of a degree, as a course or an azimuth is
// laid off: "133.7°".
std::string directionText(long tenths) {
  // Adding 30, half of the 60 tenths of a minute in a tenth of a degree, rounds to the nearest.
  // The remainder then turns 359.96 degrees, which rounds to 3600, into 0.0. The angle must not be
  // negative.
  const long tenthsOfDegree = ((tenths + 30) / 60) % 3600;
  return std::to_string(tenthsOfDegree / 10) + "." + std::to_string(tenthsOfDegree % 10) + kDegree;
}

std::string directionText(long double degrees) {
  // Rounding comes before the test so that 359.96 is written 0.0 and not 360.0.
  long double shown = std::round(degrees * 10) / 10;
  if (shown >= 360) shown -= 360;
  return tenthsOfUnit(shown) + kDegree;
}

long straightTenths(long double degrees) {
  return std::lround(static_cast<double>(degrees * kTenthsPerDegree));
}

std::string straightAngleText(long double degrees) { return tenthsText(straightTenths(degrees)); }

}  // namespace brasswick
