#include "cli/track_command.h"

#include <string>

#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/track_extras.h"
#include "forms/track_form.h"

namespace brasswick {
namespace {

constexpr int kMostWaypoints = 1000;

}  // namespace

std::string_view trackUsage() {
  return "Usage: brasswick track LAT1 LON1 LAT2 LON2 [--waypoints DEGREES] [-p PLACES]\n"
         "                       [--csv]\n"
         "\n"
         "The great-circle distance and initial course from the first position to\n"
         "the second by haversines, every line as the tables give it, and the same\n"
         "straight through; then the whole track straight through: the final course,\n"
         "the vertex, the rhumb line and the waypoints.\n"
         "\n"
         "  LAT1, LAT2               latitudes, named N or S (50:12.3N) or signed,\n"
         "                           north positive\n"
         "  LON1, LON2               longitudes, named E or W (004"
         "\xF8"
         "30.0'W) or signed,\n"
         "                           east positive\n"
         "      --waypoints=DEGREES  the positions every DEGREES of longitude from the\n"
         "                           first, and the rhumb line of each leg\n"
         "  -p, --places=PLACES      the tables' places, 5 to 11 (default 5)\n"
         "      --csv                the names of the fields and their values\n"
         "  -h, --help               this usage\n"
         "\n"
         "An angle is degrees (50.205), or whole degrees and minutes below 60\n"
         "(50:12.3, 50"
         "\xF8"
         "12.3', \"50 12.3\"), signed or named.\n";
}

int runTrack(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 4, 4, "track", "two positions, LAT1 LON1 LAT2 LON2");
  const auto& w = words.operands;
  TrackRequest request;
  request.places = placesOf(words);
  request.fromLatitude = formAngle(readNamedAngle(w[0], "the first latitude", 'N', 'S', 90));
  request.fromLongitude = formAngle(readNamedAngle(w[1], "the first longitude", 'E', 'W', 180));
  request.toLatitude = formAngle(readNamedAngle(w[2], "the second latitude", 'N', 'S', 90));
  request.toLongitude = formAngle(readNamedAngle(w[3], "the second longitude", 'E', 'W', 180));

  const TrackForm form = workTrack(request);
  long double step = 0;
  if (words.has("waypoints")) {
    const std::string_view text = words.option("waypoints", "");
    step = readSignedAngle(text, "the waypoints' step", 180);
    if (step <= 0) throw UsageError{"the waypoints' step " + quoted(text) + " is not above 0"};
    if (waypointCount(form, step) > kMostWaypoints) {
      throw UsageError{"the waypoints' step " + quoted(text) + " makes more than " +
                       std::to_string(kMostWaypoints) + " waypoints"};
    }
  }
  const TrackExtras extras = workTrackExtras(form, step);
  BlockOutput out(streams.encode, streams.out);
  out.write(words.has("csv") ? trackCsv(form, extras) : trackText(form, extras));
  return out.finish();
}

}  // namespace brasswick
