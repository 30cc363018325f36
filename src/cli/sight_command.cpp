#include "cli/sight_command.h"

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/sight_form.h"

namespace brasswick {
namespace {

enum Key { kLha = 1000, kGha, kLongitude, kObserved, kCsv };

constexpr option kOptions[] = {{"lha", required_argument, nullptr, kLha},
                               {"gha", required_argument, nullptr, kGha},
                               {"lon", required_argument, nullptr, kLongitude},
                               {"ho", required_argument, nullptr, kObserved},
                               {"places", required_argument, nullptr, 'p'},
                               {"csv", no_argument, nullptr, kCsv},
                               {nullptr, 0, nullptr, 0}};

}  // namespace

int runSight(std::span<const std::string_view> rest, const CommandStreams& streams) {
  const FormWords words = readFormWords(rest, "p:", kOptions);
  if (words.operands.size() < 2) throw UsageError{"sight needs a latitude and a declination"};
  if (words.operands.size() > 2) {
    throw UsageError{"sight: unexpected argument \"" + words.operands[2] + "\""};
  }
  std::optional<std::string> lha, gha, longitude, observed;
  bool csv = false;
  for (const auto& [key, value] : words.options) {
    if (key == kLha) lha = value;
    if (key == kGha) gha = value;
    if (key == kLongitude) longitude = value;
    if (key == kObserved) observed = value;
    if (key == kCsv) csv = true;
  }
  if (lha && (gha || longitude)) throw UsageError{"sight takes --lha or --gha and --lon, not both"};
  if (!lha && !(gha && longitude)) throw UsageError{"sight needs --lha, or --gha and --lon"};

  SightRequest request;
  request.places = formPlaces(words);
  request.latitude = formAngle(readNamedAngle(words.operands[0], "the latitude", 'N', 'S', 90));
  request.declination =
      formAngle(readNamedAngle(words.operands[1], "the declination", 'N', 'S', 90));
  if (lha) {
    const FormAngle hourAngle = formAngle(readSignedAngle(*lha, "the LHA"));
    request.hourAngle = localHourAngle(hourAngle, FormAngle{});
  } else {
    request.hourAngle =
        localHourAngle(formAngle(readSignedAngle(*gha, "the GHA")),
                       formAngle(readNamedAngle(*longitude, "the longitude", 'E', 'W', 180)));
  }
  if (observed) request.observed = formAngle(readSignedAngle(*observed, "Ho"));

  const SightForm form = reduceSight(request);
  BlockOutput out(streams.encode, streams.out);
  out.write(csv ? sightCsv(form) : sightText(form));
  return out.finish();
}

}  // namespace brasswick
