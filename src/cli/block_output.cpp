#include "cli/block_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/code_page.h"

namespace brasswick {

BlockOutput::BlockOutput(Encoder encode, std::FILE* out, std::FILE* err)
    : encode_(std::move(encode)), out_(out), err_(err) {
  encode_(degreeSign_, std::string_view(&kDegreeSign, 1));
}

void BlockOutput::leave() {
  if (!failed_ && std::fwrite(encoded_.data(), 1, encoded_.size(), out_) != encoded_.size()) {
    failed_ = true;
  }
  encoded_.clear();
}

int BlockOutput::finish() {
  leave();
  if (std::fflush(out_) != 0) failed_ = true;
  if (!failed_) return 0;
  if (errno == EPIPE) return 0;
  std::fprintf(err_, "brasswick: standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace brasswick
