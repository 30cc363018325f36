// "brasswick fix": a fix from lines of position read one a line, by the
// nautical almanac's least squares, written as the form a navigator works.
#pragma once

#include <string_view>

#include "cli/book_command.h"
#include "cli/command_streams.h"
#include "cli/options.h"

namespace brasswick {

// Given once by the program's start, before any command runs: what starts
// the plot writer for `fix --pdf`, as the book's PDF writer is started.
void providePlotWriter(PdfWriterStart start);

// fix [FILE|-] [-p PLACES] [--csv] [--pdf FILE [--paper a4|letter]]: the
// lines of position from FILE or standard input, and with --pdf their
// plotting sheet (the form is then written too, unless the sheet goes to
// standard output). A line that cannot be read is reported with its number
// and left out (status 2); lines that give no fix, status 3. A file that
// cannot be read or a sheet that cannot be written, status 1.
int runFix(const ParsedWords& words, const CommandStreams& streams);

}  // namespace brasswick
