#include "cli/sight_command.h"

#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/sight_form.h"

namespace brasswick {

std::string_view sightUsage() {
  return "Usage: brasswick sight LAT DEC (--lha LHA | --gha GHA --lon LON) [--ho HO]\n"
         "                       [-p PLACES] [--csv]\n"
         "\n"
         "A sight reduced by haversines, every line as the tables give it, and the\n"
         "same straight through.\n"
         "\n"
         "  LAT, DEC                 the latitude and the declination, named N or S\n"
         "                           (50:12.3N, 20"
         "\xF8"
         "05.1'S) or signed, north positive\n"
         "      --lha=LHA            the local hour angle, westward (any size, reduced)\n"
         "      --gha=GHA            the Greenwich hour angle, with --lon\n"
         "      --lon=LON            the longitude, named E or W or signed, east positive\n"
         "      --ho=HO              the observed altitude, -90 to 90: the intercept\n"
         "  -p, --places=PLACES      the tables' places, 5 to 11 (default 5)\n"
         "      --csv                the names of the fields and their values\n"
         "  -h, --help               this usage\n"
         "\n"
         "An angle is degrees (50.205), or whole degrees and minutes below 60\n"
         "(50:12.3, 50"
         "\xF8"
         "12.3', \"50 12.3\"), signed or named.\n";
}

int runSight(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 2, 2, "sight", "a latitude and a declination");
  const bool lha = words.has("lha");
  const bool gha = words.has("gha");
  const bool longitude = words.has("lon");
  if (lha && (gha || longitude)) throw UsageError{"sight takes --lha or --gha and --lon, not both"};
  if (!lha && !(gha && longitude)) throw UsageError{"sight needs --lha, or --gha and --lon"};

  SightRequest request;
  request.places = placesOf(words);
  request.latitude = formAngle(readNamedAngle(words.operands[0], "the latitude", 'N', 'S', 90));
  request.declination =
      formAngle(readNamedAngle(words.operands[1], "the declination", 'N', 'S', 90));
  if (lha) {
    request.hourAngle =
        localHourAngle(formAngle(readHourAngle(words.option("lha", ""), "the LHA")), FormAngle{});
  } else {
    request.greenwichHourAngle = formAngle(readHourAngle(words.option("gha", ""), "the GHA"));
    request.longitude =
        formAngle(readNamedAngle(words.option("lon", ""), "the longitude", 'E', 'W', 180));
    request.hourAngle = localHourAngle(*request.greenwichHourAngle, *request.longitude);
  }
  if (words.has("ho")) {
    request.observed = formAngle(readSignedAngle(words.option("ho", ""), "Ho", 90));
  }

  const SightForm form = reduceSight(request);
  BlockOutput out(streams.encode, streams.out);
  out.write(words.has("csv") ? sightCsv(form) : sightText(form));
  return out.finish();
}

}  // namespace brasswick
