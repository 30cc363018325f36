// The command line in front of the dialogue: one-shot pages, arcs and
// tables, the usage and the version.
#pragma once

#include <span>
#include <string_view>

#include "cli/block_output.h"

namespace brasswick {

// True for the command line that runs the dialogue with its answers read
// from standard input in order: "--batch" alone.
bool asksForBatch(std::span<const std::string_view> words);

// Runs the command that `words` (the arguments after the program's name)
// name and returns the exit status: 0; 2 for a command line that cannot be
// run (one line on standard error, nothing on standard output); the code of
// an error that the computation raises (its message on standard error).
int runCommand(std::span<const std::string_view> words, const Encoder& encode);

}  // namespace brasswick
