// The forms as they are written: line by line in code page 437 with LF line
// ends, or for scripts as two comma-separated lines, the names of the fields
// and their values (angles in decimal degrees, straight-through results in
// full precision, table values as the tables write them).
#pragma once

#include <string>

#include "forms/sight_form.h"
#include "forms/track_form.h"

namespace brasswick {

std::string sightText(const SightForm& form);
std::string sightCsv(const SightForm& form);

std::string trackText(const TrackForm& form);
std::string trackCsv(const TrackForm& form);

}  // namespace brasswick
