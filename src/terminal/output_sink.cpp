/*
 * Sends a batch to a descriptor, retrying until it is written or a write fails for good. After the
 * first such failure the sink drops later batches, and the process-wide flag decides whether that
 * failure also throws.
 */
#include "terminal/output_sink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/stops.h"

namespace brasswick {
namespace {

bool lostOutputRaised = false;

}  // namespace

void setLostOutputRaised(bool raised) { lostOutputRaised = raised; }

int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Someone made the descriptor non-blocking: wait until it takes more.
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, -1);
      continue;
    }
    return errno;
  }
  return 0;
}

void OutputSink::flush() {
  if (batch_.empty()) return;
  if (lost_) {
    batch_.clear();
    return;
  }
  int error = writeAll(fd_, batch_);
  // Emptied before the throw, so a flush during unwinding finds nothing to send again.
  batch_.clear();
  if (error != 0) {
    lost_ = true;
    if (lostOutputRaised) throw OutputLost{error};
  }
}

}  // namespace brasswick
