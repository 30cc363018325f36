/*
 * Turns the raw bytes of a terminal into keys, and echoes a typed line where the screen end does
 * not. Keys, break requests and cursor reports share one path: takeIn reads what has arrived into
 * the decoder, and the callers then ask the decoder what it holds. Echoing keeps its own record of
 * what the terminal shows, which echoLine brings up to date and endEcho closes.
 */
#include "terminal/terminal_keyboard.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "console/line_editor.h"
#include "terminal/escape_sequences.h"
#include "terminal/output_sink.h"
#include "terminal/signals.h"
#include "terminal/terminal_restore.h"

namespace brasswick {

TerminalKeyboard::TerminalKeyboard(int fd, Echo echo, int echoFd, GlyphEncoding encoding)
    : fd_(fd), echo_(echo), echoFd_(echoFd), encoding_(std::move(encoding)) {
  takeRawMode(fd_);
}

TerminalKeyboard::~TerminalKeyboard() { releaseRawMode(); }

// Polls with a zero timeout, so it takes only what has already arrived. False means nothing new
// was read; ended_ tells whether more can still come.
bool TerminalKeyboard::takeIn() {
  bool tookSome = false;
  while (!ended_ && waitForInput(fd_, 0) == WaitResult::kInput) {
    char chunk[4096];
    ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      decoder_.feed(std::string_view(chunk, static_cast<std::size_t>(n)));
      if (std::optional<int> style = decoder_.takeCursorStyle()) noteUserCursorStyle(*style);
      lastBytes_ = Clock::now();
      tookSome = true;
      if (static_cast<std::size_t>(n) < sizeof chunk) break;
    } else {
      // The terminal has gone away (or hung up).
      if (n == 0 || (errno != EINTR && errno != EAGAIN)) ended_ = true;
      break;
    }
  }
  return tookSome;
}

KeyRead TerminalKeyboard::readKey(bool wait) {
  for (;;) {
    Key key = decoder_.next();
    if (!key.empty()) return {KeyStatus::kKey, std::move(key)};
    if (takeIn()) continue;
    int timeoutMs = -1;
    // The wait for the rest of an escape sequence counts from the last bytes read, not from this
    // call: 10 ms after them, 15 ms remain. Rounding up keeps 0.3 ms from counting as none.
    if (decoder_.pending()) {
      auto left =
          std::chrono::ceil<std::chrono::milliseconds>(lastBytes_ + kEscapeWait - Clock::now());
      if (ended_ || left.count() <= 0) {
        decoder_.expire();
        continue;
      }
      timeoutMs = static_cast<int>(left.count());
    }
    // Checked only after the decoder has run dry, so keys read before the terminal went away are
    // still delivered.
    if (ended_) return {KeyStatus::kEnd, {}};
    if (!wait) return {KeyStatus::kNone, {}};
    if (beforeWait_ && beforeWait_()) return {KeyStatus::kResized, {}};
    if (takeInterrupt()) return {KeyStatus::kBreak, {}};
    if (waitForInput(fd_, timeoutMs) == WaitResult::kTimeout) decoder_.expire();
  }
}

std::optional<CursorReport> TerminalKeyboard::askCursorPosition(int screenFd,
                                                                std::string_view question) {
  decoder_.awaitCursorReport();
  if (writeAll(screenFd, question) != 0) return std::nullopt;
  // One deadline for the whole wait, so keys typed meanwhile cannot prolong it.
  const Clock::time_point until = Clock::now() + kReportWait;
  for (;;) {
    takeIn();
    if (std::optional<CursorReport> report = decoder_.takeCursorReport()) return report;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (ended_ || left.count() <= 0) return std::nullopt;
    waitForInput(fd_, static_cast<int>(left.count()));
  }
}

bool TerminalKeyboard::takeBreakRequest() {
  takeIn();
  if (breakHeld_ || decoder_.holdsCtrlC()) {
    breakHeld_ = false;
    decoder_.clear();
    takeInterrupt();
    return true;
  }
  return takeInterrupt();
}

void TerminalKeyboard::discardTypeAhead() {
  takeIn();
  // Ctrl-C stands for the break key, which no discarding loses.
  if (decoder_.holdsCtrlC()) breakHeld_ = true;
  decoder_.clear();
}

void TerminalKeyboard::echoLine(std::string_view text, std::size_t cursor) {
  if (echo_ == Echo::kNone || echoFd_ < 0) return;
  cursor = std::min(cursor, text.size());
  // Back to the first character that changed, the text from there, blanks
  // over what it lost, and back to the editor's cursor: a character typed at
  // the end is that character alone.
  std::size_t from = std::min(firstDifference(echoed_, text), echoCursor_);
  // With "cat" shown, the cursor at its end, and "cut" coming, from is 1: two backspaces, then
  // "ut". Each char of the text counts as one column.
  std::string out(echoCursor_ - from, '\b');
  encoding_.append(out, text.substr(from));
  std::size_t at = text.size();
  if (echoed_.size() > text.size()) {
    std::size_t lost = echoed_.size() - text.size();
    out.append(lost, ' ');
    out.append(lost, '\b');
  }
  out.append(at - cursor, '\b');
  writeAll(echoFd_, out);
  echoed_ = text;
  echoCursor_ = cursor;
}

void TerminalKeyboard::endEcho() {
  if (echo_ == Echo::kNone || echoFd_ < 0) return;
  std::string out;
  if (echo_ == Echo::kLines) {
    out = "\r\n";
  } else {
    // The cursor may stand inside the line, so backing up takes echoCursor_ steps, while blanking
    // takes the full length.
    out.assign(echoCursor_, '\b');
    out.append(echoed_.size(), ' ');
    out.append(echoed_.size(), '\b');
  }
  writeAll(echoFd_, out);
  echoed_.clear();
  echoCursor_ = 0;
}

}  // namespace brasswick
