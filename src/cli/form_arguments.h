// The angles of the sight and track commands: with their names (N, S, E, W)
// after them or as a sign.
#pragma once

#include <string_view>

namespace brasswick {

// An angle in any form readAngle takes, with its name after it
// ("50:12.3N", "50°12.3'S", "004°30.0'W") or a sign in front (north and east
// positive): signed degrees. A name other than `positive` or `negative`, a
// name beside a sign, a non-zero angle with neither, and an angle above
// `limit` degrees are UsageError.
long double readNamedAngle(std::string_view text, std::string_view what, char positive,
                           char negative, long double limit);

// An angle with an optional sign in front and no name: signed degrees.
long double readSignedAngle(std::string_view text, std::string_view what);

}  // namespace brasswick
