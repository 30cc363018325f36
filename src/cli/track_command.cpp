/*
 * Reads two positions as four angles, works the great-circle form between them and writes it with
 * its extras as text or comma-separated values. Arguments are checked before anything is written,
 * so a command line that cannot be run leaves no partial output.
 */
#include "cli/track_command.h"

#include <string>

#include "angle/exact_angle.h"
#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/track_extras.h"
#include "forms/track_form.h"

namespace brasswick {
namespace {

// The largest count accepted: 1000 waypoints pass, 1001 are a UsageError.
constexpr int kMostWaypoints = 1000;

}  // namespace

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
  // Stays 0 when no waypoints are asked for; a given step of 0 is refused below, so 0 can only
  // mean the option is absent.
  long double step = 0;
  if (words.has("waypoints")) {
    const std::string_view text = words.option("waypoints", "");
    step = degreesNear(readSignedAngle(text, "the waypoints' step", 180));
    if (step <= 0) throw UsageError{"the waypoints' step " + quoted(text) + " is not above 0"};
    // Counted only once the step is known to be above 0, and before the extras are worked.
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
