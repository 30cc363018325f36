#include "cli/block_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/code_page.h"

namespace brasswick {

BlockOutput::BlockOutput(Encoder encode) : encode_(std::move(encode)) {
  encode_(degreeSign_, std::string_view(&kDegreeSign, 1));
}

void BlockOutput::leave() {
  if (!failed_ && std::fwrite(encoded_.data(), 1, encoded_.size(), stdout) != encoded_.size()) {
    failed_ = true;
  }
  encoded_.clear();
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
