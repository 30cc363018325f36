// "brasswick track": the great-circle distance and initial course from one
// position to another, written as the form a navigator works from the
// tables.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_streams.h"

namespace brasswick {

// track LAT1 LON1 LAT2 LON2 [-p PLACES] [--csv]. A command line that cannot
// be run is UsageError.
int runTrack(std::span<const std::string_view> rest, const CommandStreams& streams);

}  // namespace brasswick
