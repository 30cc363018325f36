/*
 * Turns four operands into a TrackRequest, has the track worked and writes the form as text or
 * comma-separated values.
 */
#include "cli/track_command.h"

#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/track_form.h"

namespace brasswick {

int runTrack(const ParsedWords& words, const CommandStreams& streams) {
  expectOperands(words, 4, 4, "track", "two positions, LAT1 LON1 LAT2 LON2");
  // The count check above must come first: it is what makes w[0] to w[3] valid.
  const auto& w = words.operands;
  TrackRequest request;
  request.places = placesOf(words);
  request.fromLatitude = formAngle(readNamedAngle(w[0], "the first latitude", 'N', 'S', 90));
  request.fromLongitude = formAngle(readNamedAngle(w[1], "the first longitude", 'E', 'W', 180));
  request.toLatitude = formAngle(readNamedAngle(w[2], "the second latitude", 'N', 'S', 90));
  request.toLongitude = formAngle(readNamedAngle(w[3], "the second longitude", 'E', 'W', 180));

  const TrackForm form = workTrack(request);
  // Output starts only once every position is read and the form is worked.
  BlockOutput out(streams.encode, streams.out);
  out.write(words.has("csv") ? trackCsv(form) : trackText(form));
  return out.finish();
}

}  // namespace brasswick
