// Batched output to a file descriptor. Text is collected and leaves in as
// few writes as possible: at flush, or once the batch has grown large.
#pragma once

#include <string>
#include <string_view>

namespace brasswick {

// Whether output that can no longer be written (the reader of a pipe quit,
// the terminal went away, a full disk) throws OutputLost (console/stops.h)
// at the write that failed, which ends the run: so while a console runs. As
// the ends close their last writes may fail without raising. Either way the
// output is dropped from then on.
void setLostOutputRaised(bool raised);

// Writes all of `bytes`, through interrupted and partial writes. Returns 0,
// or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

class OutputSink {
 public:
  explicit OutputSink(int fd) : fd_(fd) {}

  int fd() const { return fd_; }
  std::string& batch() { return batch_; }

  void flushIfLarge() {
    if (batch_.size() >= kLargeBatch) flush();
  }
  void flush();
  void discard() { batch_.clear(); }

 private:
  static constexpr std::size_t kLargeBatch = 16 * 1024;
  int fd_;
  bool lost_ = false;
  std::string batch_;
};

}  // namespace brasswick
