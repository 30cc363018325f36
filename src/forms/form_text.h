// The forms as they are written: line by line in code page 437 with LF line
// ends, or for scripts as two comma-separated lines, the names of the fields
// and their values (angles in decimal degrees, straight-through results in
// full precision, table values as the tables write them).
#pragma once

#include <string>

#include "forms/position_fix.h"
#include "forms/sight_form.h"
#include "forms/track_extras.h"
#include "forms/track_form.h"

namespace brasswick {

std::string sightText(const SightForm& form);
std::string sightCsv(const SightForm& form);

// The track's form, then the whole track.
std::string trackText(const TrackForm& form, const TrackExtras& extras);
std::string trackCsv(const TrackForm& form, const TrackExtras& extras);

// A fix, its sums written to `places` decimals.
std::string fixText(const PositionFix& fix, int places);
std::string fixCsv(const PositionFix& fix);

}  // namespace brasswick
