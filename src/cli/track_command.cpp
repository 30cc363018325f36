#include "cli/track_command.h"

#include <string>

#include "cli/arguments.h"
#include "cli/form_arguments.h"
#include "forms/form_text.h"
#include "forms/track_form.h"

namespace brasswick {
namespace {

constexpr int kCsv = 1000;

constexpr option kOptions[] = {{"places", required_argument, nullptr, 'p'},
                               {"csv", no_argument, nullptr, kCsv},
                               {nullptr, 0, nullptr, 0}};

}  // namespace

int runTrack(std::span<const std::string_view> rest, const CommandStreams& streams) {
  const FormWords words = readFormWords(rest, "p:", kOptions);
  if (words.operands.size() < 4) {
    throw UsageError{"track needs two positions, LAT1 LON1 LAT2 LON2"};
  }
  if (words.operands.size() > 4) {
    throw UsageError{"track: unexpected argument \"" + words.operands[4] + "\""};
  }
  bool csv = false;
  for (const auto& [key, value] : words.options) {
    if (key == kCsv) csv = true;
  }
  TrackRequest request;
  request.places = formPlaces(words);
  const auto& w = words.operands;
  request.fromLatitude = formAngle(readNamedAngle(w[0], "the first latitude", 'N', 'S', 90));
  request.fromLongitude = formAngle(readNamedAngle(w[1], "the first longitude", 'E', 'W', 180));
  request.toLatitude = formAngle(readNamedAngle(w[2], "the second latitude", 'N', 'S', 90));
  request.toLongitude = formAngle(readNamedAngle(w[3], "the second longitude", 'E', 'W', 180));

  const TrackForm form = workTrack(request);
  BlockOutput out(streams.encode, streams.out);
  out.write(csv ? trackCsv(form) : trackText(form));
  return out.finish();
}

}  // namespace brasswick
