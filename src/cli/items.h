// The operands of a command taken one at a time: each angle or value is one
// item, and an operand "-" stands for the lines of the command's input.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_streams.h"
#include "numeric/run_error.h"

namespace brasswick {

// The text of one item; a UsageError, NoAngle or RunError refuses the item
// (a NoAngle's stand-in text is written in its place).
using ItemText = std::function<std::string(std::string_view item)>;

// Writes the text of every item to `out`, with `between` between two
// texts. An operand "-" reads `streams.in` to its end, one item a line
// (blank lines skipped, a CR before the LF dropped). Each item has its own
// report: one that is refused writes one line on `streams.err` (the
// input's line number in front for a line read) and the rest go on.
// Returns 0 when no item was refused, else the status of the first that
// was: 2 for one that cannot be read, 3 for a value that no angle has, the
// error's code for one the computation refuses, 1 for an input that cannot
// be read (with its line on `streams.err`). Any other stop (OutputLost)
// ends the command.
int writeItems(std::span<const std::string_view> operands, const CommandStreams& streams,
               BlockOutput& out, std::string_view between, const ItemText& textOf);

// The line of a value that cannot be read, `where` in front ("line 3: " for
// a line of input, or ""), and its status (2).
int reportUsage(std::FILE* err, std::string_view where, const std::string& message);

// The line of a value that the computation refuses, its message behind
// `where`, and its status, the error's code.
int reportRunError(std::FILE* err, std::string_view where, const RunError& error);

// The lines of a command line of the wrong shape: what is wrong, then where
// the usage of `command` ("" for the program's) is; the status (2).
int reportCommandLine(std::FILE* err, std::string_view command, const std::string& message);

}  // namespace brasswick
