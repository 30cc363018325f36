#include "cli/block_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brasswick {

void BlockOutput::leave() {
  encoded_.clear();
  // The encoder turns control characters into glyphs: the line ends stay
  // out of its reach.
  const std::string_view text = text_;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    encode_(encoded_, text.substr(from, end - from));
    if (end < text.size()) encoded_ += '\n';
    from = end + 1;
  }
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
