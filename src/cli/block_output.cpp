#include "cli/block_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brasswick {

void BlockOutput::leave() {
  encoded_.clear();
  encode_(encoded_, text_);
  text_.clear();
  if (failed_) return;
  if (std::fwrite(encoded_.data(), 1, encoded_.size(), stdout) != encoded_.size()) failed_ = true;
}

int BlockOutput::finish() {
  leave();
  if (std::fflush(stdout) != 0) failed_ = true;
  if (!failed_) return 0;
  if (errno == EPIPE) return 0;
  std::fprintf(stderr, "brasswick: standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace brasswick
