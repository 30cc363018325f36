// "brasswick track": the great-circle distance and initial course from one
// position to another, written as the form a navigator works from the
// tables.
#pragma once

#include <string_view>

#include "cli/command_streams.h"
#include "cli/options.h"

namespace brasswick {

// track LAT1 LON1 LAT2 LON2 [-p PLACES] [--csv], its options read as every
// command's are. A command line that cannot be run is UsageError.
int runTrack(const ParsedWords& words, const CommandStreams& streams);

}  // namespace brasswick
