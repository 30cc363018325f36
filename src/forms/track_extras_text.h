// The lines of the whole great-circle track under the track's form: the
// final course, the vertex, the waypoints with their legs and the rhumb
// line; and the texts of a position.
#pragma once

#include <string>

#include "forms/form_writer.h"
#include "forms/track_extras.h"

namespace brasswick {

void trackExtrasLines(FormWriter& out, const TrackForm& form, const TrackExtras& extras);

// A latitude and a longitude to the tenth of a minute with their names:
// "52°17.1'N", "21°40.3'W" (no blanks in front).
std::string latitudeText(long double degrees);
std::string longitudeText(long double degrees);

}  // namespace brasswick
