/*
 * Runs the sight command: checks the options against each other, reads the angles into a
 * SightRequest, has reduceSight work it out and writes the result as text or CSV. sextantOf fills
 * the part that only a sextant altitude needs, with small helpers reading single values.
 * Contradictions and values out of range are thrown as UsageError and not caught here. The form is
 * computed before the output is set up, so a request refused on the way writes no part of a
 * result.
 */
#include "cli/sight_command.h"

#include <array>
#include <string>

#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/sight_form.h"

namespace brasswick {

namespace {

constexpr std::array<std::string_view, 2> kMinuteMarks = {"'", "\xE2\x80\xB2"};

// Minutes of arc, the minute mark optional: "0.5", "-1.2'", "15.9′".
long double minutesOf(const ParsedWords& words, std::string_view name, std::string_view what,
                      long double least, long double most) {
  // Callers check first that the option is present; an absent one would be read as empty text.
  const std::string_view text = words.option(name, "");
  const long double minutes =
      readDecimalWithUnit(text, what, {kMinuteMarks[0], kMinuteMarks[1]}).value;
  // Both bounds are allowed: with -60 to 60, 60' passes and 60.1' is refused.
  if (minutes < least || minutes > most) {
    throw UsageError{std::string(what) + " " + quoted(text) + " is not from " + shortNumber(least) +
                     "' to " + shortNumber(most) + "'"};
  }
  return minutes;
}

// Metres, or feet with "ft" after the number.
EyeHeight eyeOf(std::string_view text) {
  const DecimalWithUnit height = readDecimalWithUnit(text, "the height of eye", {"ft", "m"});
  // unit is compared with the place of "ft" in the list above, so reordering that list would swap
  // feet and metres. The value stays in the unit typed.
  const EyeHeight eye{height.value, height.unit == 0};
  // The same bounds are written out in the message below and must change together with these.
  const long double most = eye.feet ? 3000 : 1000;
  if (eye.value < 0 || eye.value > most) {
    throw UsageError{"the height of eye " + quoted(text) + " is not from 0 to " +
                     (eye.feet ? "3000 ft" : "1000 m")};
  }
  return eye;
}

Limb limbOf(std::string_view text) {
  if (text == "lower") return Limb::kLower;
  if (text == "upper") return Limb::kUpper;
  if (text == "centre" || text == "center") return Limb::kCentre;
  throw UsageError{"the limb " + quoted(text) + " is not lower, upper or centre"};
}

// The options that correct a sextant altitude, which need --hs.
constexpr std::array<std::string_view, 7> kCorrections = {"ic", "eye",  "limb",    "sd",
                                                          "hp", "temp", "pressure"};

SextantRequest sextantOf(const ParsedWords& words) {
  SextantRequest s;
  const std::string_view hs = words.option("hs", "");
  s.sextant = formAngle(readSignedAngle(hs, "Hs", 90));
  // Ho is read with the same function but without this test, which is made for Hs alone.
  if (s.sextant.degrees < 0) throw UsageError{"Hs " + quoted(hs) + " is below 0 degrees"};
  if (words.has("ic")) s.indexCorrection = minutesOf(words, "ic", "the index correction", -60, 60);
  if (words.has("eye")) s.eye = eyeOf(words.option("eye", ""));
  if (words.has("limb")) s.limb = limbOf(words.option("limb", ""));
  // A lower or upper limb and --sd need each other: either one alone is refused, and so is --sd
  // with "--limb centre".
  const bool edge = s.limb == Limb::kLower || s.limb == Limb::kUpper;
  if (edge && !words.has("sd")) {
    throw UsageError{"--limb " + std::string(words.option("limb", "")) +
                     " needs --sd, the semi-diameter"};
  }
  if (words.has("sd") && !edge) throw UsageError{"--sd needs --limb lower or upper"};
  if (words.has("sd")) s.semiDiameter = minutesOf(words, "sd", "the semi-diameter", 0, 30);
  if (words.has("hp")) {
    s.horizontalParallax = minutesOf(words, "hp", "the horizontal parallax", 0, 62);
  }
  if (words.has("temp")) {
    s.temperature = readDecimal(words.option("temp", ""), "the temperature", -60, 60);
  }
  if (words.has("pressure")) {
    s.pressure = readDecimal(words.option("pressure", ""), "the pressure", 850, 1100);
  }
  return s;
}

}  // namespace

int runSight(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 2, 2, "sight", "a latitude and a declination");
  const bool lha = words.has("lha");
  const bool gha = words.has("gha");
  const bool longitude = words.has("lon");
  // Past these two tests there is either --lha alone or --gha and --lon together; a lone --gha or
  // --lon fails the second.
  if (lha && (gha || longitude)) throw UsageError{"sight takes --lha or --gha and --lon, not both"};
  if (!lha && !(gha && longitude)) throw UsageError{"sight needs --lha, or --gha and --lon"};

  SightRequest request;
  request.places = placesOf(words);
  request.latitude = formAngle(readNamedAngle(words.operands[0], "the latitude", 'N', 'S', 90));
  request.declination =
      formAngle(readNamedAngle(words.operands[1], "the declination", 'N', 'S', 90));
  if (lha) {
    // A default FormAngle takes the longitude's place, so that both ways pass through
    // localHourAngle.
    request.hourAngle =
        localHourAngle(formAngle(readHourAngle(words.option("lha", ""), "the LHA")), FormAngle{});
  } else {
    request.greenwichHourAngle = formAngle(readHourAngle(words.option("gha", ""), "the GHA"));
    request.longitude =
        formAngle(readNamedAngle(words.option("lon", ""), "the longitude", 'E', 'W', 180));
    // Both were set just above, so they can be dereferenced.
    request.hourAngle = localHourAngle(*request.greenwichHourAngle, *request.longitude);
  }
  if (words.has("ho") && words.has("hs")) throw UsageError{"sight takes --ho or --hs, not both"};
  if (!words.has("hs")) {
    // A correction without --hs is refused rather than ignored. An option newly read in sextantOf
    // belongs in kCorrections too, or it would be dropped silently here.
    for (const std::string_view name : kCorrections) {
      if (words.has(name)) throw UsageError{"--" + std::string(name) + " needs --hs"};
    }
  }
  // Neither --ho nor --hs is required; without them, observed and sextant keep their defaults.
  if (words.has("ho")) {
    request.observed = formAngle(readSignedAngle(words.option("ho", ""), "Ho", 90));
  }
  if (words.has("hs")) request.sextant = sextantOf(words);

  const SightForm form = reduceSight(request);
  BlockOutput out(streams.encode, streams.out);
  out.write(words.has("csv") ? sightCsv(form) : sightText(form));
  // What finish returns becomes the command's status.
  return out.finish();
}

}  // namespace brasswick
