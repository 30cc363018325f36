// "brasswick fix": a fix from lines of position read one a line, by the
// nautical almanac's least squares, written as the form a navigator works.
#pragma once

#include <string_view>

#include "cli/command_streams.h"
#include "cli/options.h"

namespace brasswick {

// What "brasswick fix --help" writes: the command's usage and every option.
std::string_view fixUsage();

// fix [FILE|-] [-p PLACES] [--csv]: the lines of position from FILE or
// standard input. A line that cannot be read is reported with its number
// and left out (status 2); lines that give no fix, status 3. A file that
// cannot be read, status 1.
int runFix(const ParsedWords& words, const CommandStreams& streams);

}  // namespace brasswick
