#include "cli/block_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "angle/table_cell.h"
#include "console/code_page.h"

namespace brasswick {
namespace {

// Writes all of `bytes` and returns 0, or the error of the write that
// failed. A descriptor that another program left non-blocking takes a
// block in parts: while it has no room, the write waits until it has.
int writeAll(std::FILE* out, std::string_view bytes) {
  errno = 0;
  const int fd = ::fileno(out);
  if (fd < 0) {  // a stream in memory
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    return written ? 0 : (errno != 0 ? errno : EIO);
  }
  if (std::fflush(out) != 0) return errno != 0 ? errno : EIO;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd room{fd, POLLOUT, 0};
      if (::poll(&room, 1, -1) < 0 && errno != EINTR) return errno;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace

std::string infinitySignOf(const Encoder& encode) {
  std::string sign;
  encode(sign, kInfinitySign);
  return sign == "?" ? std::string(kPlainInfinity) : sign;
}

BlockOutput::BlockOutput(Encoder encode, std::FILE* out) : encode_(std::move(encode)), out_(out) {
  encode_(degreeSign_, std::string_view(&kDegreeSign, 1));
}

void BlockOutput::leave() {
  if (encoded_.empty()) return;
  const int error = writeAll(out_, encoded_);
  encoded_.clear();
  if (error != 0) throw OutputLost{error};
}

int BlockOutput::finish() {
  leave();
  return kStatusDone;
}

}  // namespace brasswick
