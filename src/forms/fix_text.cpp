// The fix as it is written: the lines of position and their intercepts at
// the reference point, the sums A to G, DLat and DLo, the fix, and how far
// it lies from each line.
#include <cmath>
#include <cstdio>
#include <string>

#include "forms/form_text.h"  // declares it
#include "forms/form_writer.h"
#include "forms/track_extras_text.h"

namespace brasswick {
namespace {

// These three are single bytes above 127, not UTF-8 sequences, so a label's length in bytes is
// also its width in columns. How they look depends on the character set the text is shown in.
const std::string kSigma(1, static_cast<char>(228));
const std::string kSquared(1, static_cast<char>(253));
const std::string kDot(1, static_cast<char>(250));

// Miles toward (T) or away (A), as an intercept is written: "4.0 T".
std::string interceptText(long double miles) {
  // Rounding comes before the letter is chosen, so 0.04 miles east or west of nothing prints as
  // "0.0" with no T or A.
  const long tenths = std::lround(static_cast<double>(miles * 10));
  if (tenths == 0) return "0.0";
  return milesNumber(std::labs(tenths)) + (tenths > 0 ? " T" : " A");
}

// Signed miles, blank for a line that is not moved: "+2.3".
std::string signedMiles(long double miles) {
  // The sign is taken from the rounded tenths: -0.04 miles prints as "+0.0", not as "-0.0".
  const long tenths = std::lround(static_cast<double>(miles * 10));
  return (tenths < 0 ? "-" : "+") + milesNumber(std::labs(tenths));
}

std::string sumText(long double value, int places) {
  char text[64];
  // Half a unit of the last place. A smaller value is replaced by plain zero, since printf would
  // write -0.00003 to four places as "-0.0000".
  const long double smallest = 0.5L * std::pow(10.0L, -places);
  std::snprintf(text, sizeof text, "%.*Lf", places, std::fabs(value) < smallest ? 0.0L : value);
  return text;
}

// The sign becomes a letter: -12.3 minutes with 'N' and 'S' gives "12.3' S", and a value that
// rounds to zero gets no letter.
std::string minutesNamed(long double minutes, char positive, char negative) {
  const long tenths = std::lround(static_cast<double>(minutes * 10));
  std::string text = milesNumber(std::labs(tenths)) + "'";
  if (tenths != 0) text += std::string(" ") + (tenths > 0 ? positive : negative);
  return text;
}

void lineTable(FormWriter& out, const PositionFix& f) {
  char row[128];
  // The 21 columns of the position heading span the latitude and longitude of a row, 9 + 2 + 10,
  // so a change to either width must be made in both formats.
  std::snprintf(row, sizeof row, "%4s  %-21s  %6s  %9s  %7s  %8s  %9s\n", "line",
                "assumed position", "Zn", "intercept", "moved", "advanced", "at ref.");
  out.text(row);
  for (const ReducedLine& r : f.lines) {
    const LineOfPosition& l = r.line;
    // An exact comparison, so a line assumed at the reference itself leaves the column blank
    // rather than showing "+0.0".
    const bool moved =
        l.assumed.latitude != f.reference.latitude || l.assumed.longitude != f.reference.longitude;
    std::snprintf(row, sizeof row, "%4ld  %9s  %10s  %6s  %9s  %7s  %8s  %9s", l.number,
                  latitudeText(l.assumed.latitude).c_str(),
                  longitudeText(l.assumed.longitude).c_str(), directionText(l.azimuth).c_str(),
                  interceptText(l.intercept).c_str(), moved ? signedMiles(r.moved).c_str() : "",
                  l.run ? signedMiles(r.advanced).c_str() : "", interceptText(r.intercept).c_str());
    out.text(std::string(row) + "\n");
  }
  // A second pass, so that the sentences about runs follow the finished table instead of breaking
  // its rows.
  for (const ReducedLine& r : f.lines) {
    if (!r.line.run) continue;
    out.text("Line " + std::to_string(r.line.number) + " advanced by the run " +
             directionText(r.line.run->course) + " " + milesText(r.line.run->distance) + ".\n");
  }
}

// G measures how well the lines cross. Azimuths 000 and 090 give A = 1, B = 0, C = 1 and G = 1;
// for two lines G is the squared sine of the angle between them and sinks to 0 as they become
// parallel.
void sumLines(FormWriter& out, const PositionFix& f) {
  const int places = out.places();
  out.line("A = " + kSigma + " cos" + kSquared + " Zn", "", sumText(f.a, places));
  out.line("B = " + kSigma + " sin Zn cos Zn", "", sumText(f.b, places));
  out.line("C = " + kSigma + " sin" + kSquared + " Zn", "", sumText(f.c, places));
  out.line("D = " + kSigma + " p cos Zn", "", sumText(f.d, places));
  out.line("E = " + kSigma + " p sin Zn", "", sumText(f.e, places));
  out.line("G = A" + kDot + "C - B" + kSquared, "", sumText(f.g, places));
}

std::string noFixText(const PositionFix& f) {
  if (f.noFix == NoFix::kParallel) {
    return "No fix: the lines of position are parallel, their azimuths within 10" + kDegree +
           " of each other or opposite.";
  }
  // Past the parallel case the lines are too few, so a list that is not empty holds one.
  return f.lines.empty() ? "No fix: a fix needs two lines of position, and there are none."
                         : "No fix: a fix needs two lines of position, and there is one.";
}

}  // namespace

std::string fixText(const PositionFix& f, int places) {
  FormWriter out(places);
  out.text("FIX FROM LINES OF POSITION BY LEAST SQUARES\n\n");
  // With no lines there is no first assumed position to serve as reference, so the note stands
  // alone.
  if (f.lines.empty()) {
    out.note(noFixText(f));
    return out.take();
  }
  out.text("Reference " + latitudeText(f.reference.latitude) + " " +
           longitudeText(f.reference.longitude) + ", the first line's assumed position\n\n");
  lineTable(out, f);
  out.text("\n");
  sumLines(out, f);
  // The table and sums are already out, so the reader can see why there is no fix. Returning here
  // keeps DLat and DLo, which are quotients by G, off the form.
  if (f.noFix != NoFix::kNone) {
    out.text("\n");
    out.note(noFixText(f));
    return out.take();
  }
  out.line("DLat = (C" + kDot + "D - B" + kDot + "E) / G", "",
           minutesNamed(f.latitudeMinutes, 'N', 'S'));
  // The cosine turns miles east into minutes of longitude: at latitude 60, one mile is two
  // minutes.
  out.line("DLo = (A" + kDot + "E - B" + kDot + "D) / G cos L", "",
           minutesNamed(f.longitudeMinutes, 'E', 'W'));
  const std::string latitude = latitudeText(f.fix.latitude);
  const std::string longitude = longitudeText(f.fix.longitude);
  out.line("Fix latitude", latitude);
  out.line("Fix longitude", longitude);
  // Two crossing lines both pass through the fix, so distances from it say something from three
  // lines on.
  if (f.lines.size() > 2) {
    for (const ReducedLine& r : f.lines) {
      out.line("Fix from line " + std::to_string(r.line.number), "",
               milesText(std::fabs(r.fromFix)));
    }
    out.line("Largest", "", milesText(f.largest));
  }
  out.text("\nFix " + latitude + " " + longitude + ", " + milesText(f.fromReference) +
           " from the reference\n");
  if (f.lines.size() == 2) out.note("Two lines: the fix is where they cross.");
  // The note spells the limit out in words, so a change to kShortDistance needs the sentence
  // changed with it.
  if (f.fromReference > kShortDistance) {
    out.note(
        "The fix lies more than 20 nm from the reference point, where the method no longer "
        "holds: work the sights again from the fix.");
  }
  return out.take();
}

}  // namespace brasswick
