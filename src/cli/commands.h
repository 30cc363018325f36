// The command line in front of the dialogue: one-shot pages, arcs, tables,
// books and worked forms, the usage and the version.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_streams.h"

namespace brasswick {

// True for the command line that runs the dialogue with its answers read
// from standard input in order: "--batch" alone.
bool asksForBatch(std::span<const std::string_view> words);

// Runs the command that `words` (the arguments after the program's name)
// name and returns the exit status; the top of a command, where each of its
// stops (console/stops.h) is written on `streams.err`: 0; 2 for a command
// line that cannot be run (one line on `streams.err`, nothing on
// `streams.out`); for a command of several items, the status of the first
// item refused (2 for one that cannot be read, 3 for a value that no angle
// has, else the code of the error the computation raised), each refused
// item with its line on `streams.err` and the others written; 1 after a
// failed write, 0 when its reader has gone.
int runCommand(std::span<const std::string_view> words, const CommandStreams& streams);

}  // namespace brasswick
