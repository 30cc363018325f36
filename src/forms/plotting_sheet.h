// The plotting sheet of a fix as a drawing for the plot writer: a Mercator
// sheet around the lines, its longitude scale from the mid-latitude, each
// assumed position with its azimuth line to the intercept, each line of
// position labelled with its number (an advanced one dashed), the fix and
// its position, and a compass rose.
//
// One command a line, lengths in nautical miles on the sheet (x east, y
// north, from the reference), code page 437:
//   sheet X0 Y0 X1 Y1            the area drawn
//   title TEXT
//   parallel Y TEXT              a parallel of latitude with its label
//   meridian X TEXT              a meridian with its label
//   position X Y TEXT            an assumed position
//   azimuth X0 Y0 X1 Y1 TEXT     from an assumed position to its intercept
//   lop X0 Y0 X1 Y1 TEXT         a line of position, labelled at its end
//   advanced X0 Y0 X1 Y1 TEXT    the same, advanced by a run: dashed
//   fix X Y TEXT                 the fix
//   rose X Y R                   a compass rose of radius R
#pragma once

#include <string>

#include "forms/position_fix.h"

namespace brasswick {

std::string plottingSheet(const PositionFix& fix);

}  // namespace brasswick
