// The sentences under a worked form: where its rounded lines went past 1
// or below 0, where it lies farther from the straight-through line than
// the tables' rounding should take it (or the tables cannot resolve the
// case), and where its azimuth is ill-conditioned.
#pragma once

#include <string_view>

#include "forms/agreement.h"
#include "forms/form_writer.h"
#include "forms/working.h"

namespace brasswick {

void roundingNotes(FormWriter& out, const AltitudeWorking& a, const AzimuthWorking& z,
                   const Names& n);

// `altitude` and `unit` name the altitude (or distance) and its unit,
// `direction` the azimuth (or course).
void agreementNote(FormWriter& out, const Agreement& a, bool unresolved, std::string_view altitude,
                   std::string_view altitudeUnit, std::string_view direction);

// Why the azimuth is ill-conditioned: near a pole when L is within 6
// degrees of 90 and beyond the altitude, `nearAltitude` when the altitude
// is, else `nearMeridian` (the haversine flat near 0 and 180 degrees).
std::string_view steepness(long double latitude, long double altitude,
                           std::string_view nearAltitude, std::string_view nearMeridian);
void spreadNote(FormWriter& out, long double spread, std::string_view where);

}  // namespace brasswick
