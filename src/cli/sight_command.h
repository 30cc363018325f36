// "brasswick sight": a sight reduced by haversines, written as the form a
// navigator works from the tables.
#pragma once

#include <string_view>

#include "cli/command_streams.h"
#include "cli/options.h"

namespace brasswick {

// sight LAT DEC (--lha LHA | --gha GHA --lon LON) [--ho HO] [-p PLACES]
// [--csv], its options read as every command's are. A command line that
// cannot be run is UsageError.
int runSight(const ParsedWords& words, const CommandStreams& streams);

}  // namespace brasswick
