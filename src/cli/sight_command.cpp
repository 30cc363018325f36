#include "cli/sight_command.h"

#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/sight_form.h"

namespace brasswick {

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
