/*
 * Text gathers in the sink's batch and leaves when that grows large, on a flush or when the screen
 * is destroyed. Keys take the other way: readKey hands out buffered bytes one by one and calls
 * readChunk once they are used up. Waits and breaks rest on the signal flags, so a read or wait
 * cut short just goes round the loop again.
 */
#include "terminal/stream_ends.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/stops.h"
#include "terminal/signals.h"
#include "terminal/window_size.h"

namespace brasswick {
namespace {

bool readErrorRaised = false;

}  // namespace

void setReadErrorRaised(bool raised) { readErrorRaised = raised; }

bool readInputChunk(int fd, std::string& bytes) {
  char chunk[4096];
  ssize_t n = ::read(fd, chunk, sizeof chunk);
  if (n > 0) {
    bytes.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  if (n == 0) return false;
  // Nothing was read but the input has not ended: true with `bytes` unchanged sends the caller
  // back to wait.
  if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) return true;
  if (readErrorRaised) throw InputUnreadable{errno};
  return false;
}

// `lineEnd` is kept as a view, so its characters must outlive the screen.
StreamScreen::StreamScreen(int fd, int bellFd, GlyphEncoding encoding, std::string_view lineEnd)
    : out_(fd),
      isTerminal_(::isatty(fd) == 1),
      bellFd_(bellFd),
      encoding_(std::move(encoding)),
      size_(windowSize(fd)),
      lineEnd_(lineEnd) {}

StreamScreen::~StreamScreen() { out_.flush(); }

void StreamScreen::followTheWindow() {
  if (takeResized()) size_ = windowSize(out_.fd());
}

void StreamScreen::write(std::string_view text) {
  encoding_.append(out_.batch(), text);
  out_.flushIfLarge();
}

void StreamScreen::endLine() {
  out_.batch() += lineEnd_;
  out_.flushIfLarge();
}

void StreamScreen::bell() {
  if (bellFd_ == out_.fd()) {
    out_.batch() += '\a';
  } else if (bellFd_ >= 0) {
    writeAll(bellFd_, "\a");
  }
}

namespace {

// A pipe or a socket ends when its writer closes it, at a moment of the
// writer's choosing; a file, /dev/null and a device end where their content
// ends.
bool endIsTheWritersChoice(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return false;
  return S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode);
}

bool isRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

StreamKeyboard::StreamKeyboard(int fd)
    : fd_(fd), endOnlyWhenWaiting_(endIsTheWritersChoice(fd)), pollsReadWhole_(isRegularFile(fd)) {}

void StreamKeyboard::readChunk() {
  // Only a used-up buffer is emptied, so `next_` never points past unread keys.
  if (next_ == bytes_.size()) {
    bytes_.clear();
    next_ = 0;
  }
  if (!readInputChunk(fd_, bytes_)) ended_ = true;
}

KeyRead StreamKeyboard::readKey(bool wait) {
  for (;;) {
    if (next_ < bytes_.size()) return {KeyStatus::kKey, characterKey(bytes_[next_++])};
    if (ended_ && (wait || !endOnlyWhenWaiting_)) return {KeyStatus::kEnd, {}};
    if (!wait) {
      if (ended_ || !pollMayRead_) return {KeyStatus::kNone, {}};
      if (waitForInput(fd_, 0) != WaitResult::kInput) return {KeyStatus::kNone, {}};
      readChunk();
      // With 5000 bytes waiting in a pipe, polls hand out at most 4096 keys, then kNone until a
      // wait sets this again.
      pollMayRead_ = pollsReadWhole_;
      continue;
    }
    pollMayRead_ = true;
    if (beforeWait_) beforeWait_();
    // Looked at after beforeWait_ and before waiting: a SIGINT arriving later ends the wait as
    // kSignal, and the next round takes it here.
    if (takeInterrupt()) return {KeyStatus::kBreak, {}};
    if (waitForInput(fd_, -1) == WaitResult::kInput) readChunk();
  }
}

bool StreamKeyboard::takeBreakRequest() { return takeInterrupt(); }

void StreamKeyboard::discardTypeAhead() {
  bytes_.clear();
  next_ = 0;
}

void StreamKeyboard::typeAheadThrownAway() {
  // Emptied before the call, so the notice cannot run twice.
  if (thrownAwayNotice_) std::exchange(thrownAwayNotice_, nullptr)();
}

}  // namespace brasswick
