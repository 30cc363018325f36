// "brasswick sight": a sight reduced by haversines, written as the form a
// navigator works from the tables.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_streams.h"

namespace brasswick {

// sight LAT DEC (--lha LHA | --gha GHA --lon LON) [--ho HO] [-p PLACES]
// [--csv]. A command line that cannot be run is UsageError.
int runSight(std::span<const std::string_view> rest, const CommandStreams& streams);

}  // namespace brasswick
