#include "terminal/batch_keyboard.h"

#include <utility>

#include "terminal/signals.h"
#include "terminal/stream_ends.h"

namespace brasswick {

BatchKeyboard::BatchKeyboard(int fd, std::function<void()> beforeWait)
    : fd_(fd), beforeWait_(std::move(beforeWait)) {}

bool BatchKeyboard::fill() {
  while (next_ == bytes_.size() && !ended_) {
    if (beforeWait_) beforeWait_();
    if (takeInterrupt()) return false;
    if (waitForInput(fd_, -1) != WaitResult::kInput) continue;
    bytes_.clear();
    next_ = 0;
    if (!readInputChunk(fd_, bytes_)) ended_ = true;
  }
  return true;
}

KeyRead BatchKeyboard::readKey(bool wait) {
  for (;;) {
    if (!fill()) return {KeyStatus::kBreak, {}};
    if (next_ == bytes_.size()) return {KeyStatus::kEnd, {}};
    if (afterCarriageReturn_ && bytes_[next_] == '\n') {  // CR LF ends one line
      ++next_;
      afterCarriageReturn_ = false;
      continue;
    }
    if (!wait) return {KeyStatus::kNone, {}};
    const char byte = bytes_[next_++];
    afterCarriageReturn_ = byte == '\r';
    return {KeyStatus::kKey, characterKey(byte == '\n' ? kEnter : byte)};
  }
}

bool BatchKeyboard::takeBreakRequest() { return takeInterrupt(); }

}  // namespace brasswick
