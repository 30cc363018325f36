/*
 * Prints a corrected altitude as form lines, with altitudes in one column, signed corrections in
 * the next and a remark at the end. It relies on correctAltitude having filled the result: an
 * optional correction that is present means that the request value behind it is present too, and
 * is read without a further check.
 */
#include "forms/corrections_text.h"

#include <cstdio>
#include <cstdlib>

namespace brasswick {
namespace {

// Whatever is not the lower limb reads as upper, which holds because correctAltitude sets a
// semi-diameter line just for those two.
std::string_view limbText(Limb limb) { return limb == Limb::kLower ? "lower limb" : "upper limb"; }

}  // namespace

std::string signedMinutes(long tenths) {
  // The sign is chosen here and the digits come from the magnitude, so -159 gives "-15.9'".
  const std::string sign = tenths > 0 ? "+" : tenths < 0 ? "-" : "";
  return sign + milesNumber(std::labs(tenths)) + "'";
}

void correctionLines(FormWriter& out, const AltitudeCorrections& c) {
  const SextantRequest& r = c.request;
  out.line("Hs", tenthsText(c.sextant), "", "sextant altitude");
  if (c.index) out.line("I", "", signedMinutes(*c.index), "index correction");
  if (c.dip) {
    out.line("dip", "", signedMinutes(*c.dip),
             "height of eye " + shortestDecimal(r.eye->value) + (r.eye->feet ? " ft" : " m"));
  }
  out.line("H", tenthsText(c.apparent), "",
           c.low ? "apparent altitude, below 5" + kDegree : std::string("apparent altitude"));
  char factor[32];
  std::snprintf(factor, sizeof factor, "%.3Lf", c.factor);
  out.line("refraction", "", signedMinutes(c.refraction),
           "f " + std::string(factor) + " (" + shortestDecimal(r.temperature) + kDegree + "C, " +
               shortestDecimal(r.pressure) + " hPa)");
  if (c.semiDiameter) out.line("SD", "", signedMinutes(*c.semiDiameter), limbText(r.limb));
  if (c.parallax) {
    out.line("parallax", "", signedMinutes(*c.parallax),
             "HP " + shortestDecimal(*r.horizontalParallax) + "' cos H");
  }
  out.line("Ho", tenthsText(c.observed), "", "the lines added");
}

void lowAltitudeNote(FormWriter& out, const AltitudeCorrections& c) {
  if (!c.low) return;
  const std::string h = tenthsText(c.apparent);
  // Padding that aligns the altitude in its column would leave a gap in the sentence.
  out.note("The apparent altitude H " + h.substr(h.find_first_not_of(' ')) + " is below 5" +
           kDegree + ": refraction there is uncertain, and so are Ho and the intercept.");
}

}  // namespace brasswick
