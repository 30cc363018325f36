// Where a command reads and writes: passed in, so that a command runs as
// well on memory streams as on the process's own.
#pragma once

#include <cstdio>

#include "cli/block_output.h"

namespace brasswick {

struct CommandStreams {
  Encoder encode;  // code page 437 text into the encoding of `out`
  std::FILE* out;
  std::FILE* err;  // one line for each thing that went wrong
  std::FILE* in;   // read for an operand "-", one item a line
};

}  // namespace brasswick
