// Angles as whole numbers of units of 10^-scale minutes: the exact angles of
// a table's many rows, reduced and labelled with 128-bit integers instead of
// a decimal's digits. The results are those of the exact decimal reductions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "angle/exact_angle.h"

namespace brasswick {

__extension__ using Integer128 = __int128;

struct ScaledAngle {
  Integer128 units = 0;  // of either sign
  int scale = 0;         // 0 to kMostScale
};

inline constexpr int kMostScale = 12;

// The angle in minutes as units of 10^-scale minutes; nothing when it has
// more decimals than `scale` or a magnitude of 10^20 units or more.
std::optional<ScaledAngle> scaledAngle(const Decimal& minutes, int scale);

// FROM plus n steps, of the same scale.
ScaledAngle stepsOn(const ScaledAngle& from, const ScaledAngle& step, long n);

bool isNegative(const ScaledAngle& angle);
ReducedAngle reduced(const ScaledAngle& angle);
DegreesAndMinutes degreesAndMinutes(const ScaledAngle& angle, int decimals);

// The digits of |minutes| / 60 rounded to `places` decimals (halves up) as
// a count of the last place.
std::string degreeUnits(const ScaledAngle& angle, int places);

}  // namespace brasswick
