#include "terminal/terminal_ends.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "terminal/signals.h"
#include "terminal/window_size.h"

namespace brasswick {
namespace {

void appendNumber(std::string& out, int number) {
  char digits[12];
  auto result = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, result.ptr);
}

std::string_view withoutTrailingBlanks(std::string_view row) {
  std::size_t end = row.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : row.substr(0, end + 1);
}

}  // namespace

// ---- Screen ----------------------------------------------------------------

TerminalScreen::TerminalScreen(int fd, CursorShapes shapes, GlyphEncoding encoding)
    : out_(fd), shapes_(shapes), encoding_(std::move(encoding)), size_(windowSize(fd)) {
  resizeCells();
  noteScreenTaken(fd, size_.rows, shapes_);
  // Setting the scroll region homes the cursor; the screen is taken over
  // with the cursor where it stood, hidden while the program works.
  out_.batch() +=
      "\x1b"
      "7";
  setScrollRegion();
  out_.batch() +=
      "\x1b"
      "8"
      "\x1b[?25l";
}

void TerminalScreen::askCursorStyle() {
  // The answer arrives as input, where the terminal keyboard takes it.
  if (shapes_ == CursorShapes::kDecscusr) out_.batch() += "\x1bP$q q\x1b\\";
}

TerminalScreen::~TerminalScreen() {
  flush();
  releaseScreen();
}

ScreenSize TerminalScreen::size() {
  catchUp();
  return size_;
}

void TerminalScreen::catchUp() {
  bool drawAgain = takeContinued();
  if (takeResized()) {
    ScreenSize now = windowSize(out_.fd());
    if (now.columns != size_.columns || now.rows != size_.rows) {
      size_ = now;
      resizeCells();
      noteScreenRows(size_.rows);
      drawAgain = true;
    }
  }
  if (drawAgain) redraw();
}

void TerminalScreen::noteText(int row, int column) {
  textRow_ = row;
  textColumn_ = column;
  noteTextPosition(row, column);
}

void TerminalScreen::resizeCells() {
  int lost = textRow_ - textRows();
  if (lost > 0) {
    cells_.erase(cells_.begin(), cells_.begin() + lost);
    cursorRow_ = std::max(cursorRow_ - lost, 1);
    noteText(textRow_ - lost, textColumn_);
  }
  cells_.resize(static_cast<std::size_t>(size_.rows));
  for (std::string& row : cells_) row.resize(static_cast<std::size_t>(size_.columns), ' ');
  if (keyLine_.size() > static_cast<std::size_t>(size_.columns))
    keyLine_.resize(static_cast<std::size_t>(size_.columns));
  cursorRow_ = std::min(cursorRow_, size_.rows);
  cursorColumn_ = std::min(cursorColumn_, size_.columns);
}

void TerminalScreen::redraw() {
  // What is still batched is in the cells already.
  out_.discard();
  std::string& out = out_.batch();
  out += "\x1b[?25l";
  setScrollRegion();
  for (int row = 1; row <= textRows(); ++row) {
    std::string_view text = withoutTrailingBlanks(cells_[static_cast<std::size_t>(row - 1)]);
    moveTo(row, 1);
    encoding_.append(out, text);
    eraseToEnd(static_cast<int>(text.size()) + 1);
  }
  moveTo(size_.rows, 1);
  if (keyLineShown_) {
    encoding_.append(out, keyLine_);
    eraseToEnd(static_cast<int>(keyLine_.size()) + 1);
  } else {
    out += "\x1b[2K";
  }
  shape_ = Shape::kUnknown;
  if (cursorVisible_) {
    cursorVisible_ = false;
    writeCursor();
  }
  noteScreenApplied();
}

void TerminalScreen::moveTo(int row, int column) {
  std::string& out = out_.batch();
  out += "\x1b[";
  appendNumber(out, row);
  out += ';';
  appendNumber(out, column);
  out += 'H';
}

void TerminalScreen::setScrollRegion() {
  // A region of one row is no region to most terminals; scrolling then
  // blanks the row instead (see scrollTextArea).
  if (textRows() < 2) return;
  std::string& out = out_.batch();
  out += "\x1b[1;";
  appendNumber(out, textRows());
  out += 'r';
}

void TerminalScreen::eraseToEnd(int column) {
  // Behind the last column the cursor still stands on it, and erasing
  // would take the last character.
  if (column <= size_.columns) out_.batch() += "\x1b[K";
}

void TerminalScreen::put(int row, int column, std::string_view text) {
  if (row < 1 || row > size_.rows || column < 1 || column > size_.columns || text.empty()) return;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(size_.columns - column + 1));
  std::string_view piece = text.substr(0, n);
  cells_[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1), n, piece);
  moveTo(row, column);
  encoding_.append(out_.batch(), piece);
  if (row <= textRows()) noteText(row, column + static_cast<int>(n));
  out_.flushIfLarge();
}

void TerminalScreen::scrollTextArea() {
  int rows = textRows();
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.begin() + rows);
  std::fill(cells_[static_cast<std::size_t>(rows - 1)].begin(),
            cells_[static_cast<std::size_t>(rows - 1)].end(), ' ');
  moveTo(rows, 1);
  // A line feed on the region's last row scrolls the region only.
  out_.batch() += rows < 2 ? "\x1b[2K" : "\n";
  noteText(rows, 1);
  out_.flushIfLarge();
}

void TerminalScreen::clearTextArea() {
  for (int row = 1; row <= textRows(); ++row) {
    std::string& cells = cells_[static_cast<std::size_t>(row - 1)];
    std::fill(cells.begin(), cells.end(), ' ');
    moveTo(row, 1);
    out_.batch() += "\x1b[2K";
  }
  noteText(1, 1);
  out_.flushIfLarge();
}

void TerminalScreen::clearRow(int row, int fromColumn) {
  fromColumn = std::max(fromColumn, 1);
  if (row < 1 || row > size_.rows || fromColumn > size_.columns) return;
  std::string& cells = cells_[static_cast<std::size_t>(row - 1)];
  std::fill(cells.begin() + (fromColumn - 1), cells.end(), ' ');
  moveTo(row, fromColumn);
  out_.batch() += "\x1b[K";
}

void TerminalScreen::showKeyLine(std::string_view text) {
  keyLine_ = std::string(text.substr(0, static_cast<std::size_t>(size_.columns)));
  keyLineShown_ = true;
  noteKeyLineShown(true);
  moveTo(size_.rows, 1);
  encoding_.append(out_.batch(), keyLine_);
  eraseToEnd(static_cast<int>(keyLine_.size()) + 1);
}

void TerminalScreen::hideKeyLine() {
  keyLine_.clear();
  keyLineShown_ = false;
  noteKeyLineShown(false);
  moveTo(size_.rows, 1);
  out_.batch() += "\x1b[2K";
}

void TerminalScreen::showCursor(int row, int column, bool insertShape) {
  cursorRow_ = std::clamp(row, 1, size_.rows);
  cursorColumn_ = std::clamp(column, 1, size_.columns);
  wantedShape_ = insertShape ? Shape::kBlock : Shape::kUnderline;
  if (cursorRow_ <= textRows()) noteText(cursorRow_, cursorColumn_);
  writeCursor();
}

void TerminalScreen::writeCursor() {
  moveTo(cursorRow_, cursorColumn_);
  std::string& out = out_.batch();
  if (shape_ != wantedShape_) {
    bool block = wantedShape_ == Shape::kBlock;
    switch (shapes_) {
      case CursorShapes::kDecscusr:
        out += block ? "\x1b[2 q" : "\x1b[4 q";
        break;
      case CursorShapes::kLinux:
        out += block ? "\x1b[?8c" : "\x1b[?2c";
        break;
      case CursorShapes::kNone:
        break;
    }
    shape_ = wantedShape_;
  }
  if (!cursorVisible_) out += "\x1b[?25h";
  cursorVisible_ = true;
}

void TerminalScreen::hideCursor() {
  if (!cursorVisible_) return;
  out_.batch() += "\x1b[?25l";
  cursorVisible_ = false;
}

void TerminalScreen::bell() { out_.batch() += '\a'; }

void TerminalScreen::flush() {
  catchUp();
  out_.flush();
}

// ---- Keyboard --------------------------------------------------------------

TerminalKeyboard::TerminalKeyboard(int fd, Echo echo, int echoFd, GlyphEncoding encoding)
    : fd_(fd), echo_(echo), echoFd_(echoFd), encoding_(std::move(encoding)) {
  takeRawMode(fd_);
}

TerminalKeyboard::~TerminalKeyboard() { releaseRawMode(); }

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
    if (decoder_.pending()) {
      auto left =
          std::chrono::ceil<std::chrono::milliseconds>(lastBytes_ + kEscapeWait - Clock::now());
      if (ended_ || left.count() <= 0) {
        decoder_.expire();
        continue;
      }
      timeoutMs = static_cast<int>(left.count());
    }
    if (ended_) return {KeyStatus::kEnd, {}};
    if (!wait) return {KeyStatus::kNone, {}};
    if (beforeWait_) beforeWait_();
    if (takeInterrupt()) return {KeyStatus::kBreak, {}};
    if (waitForInput(fd_, timeoutMs) == WaitResult::kTimeout) decoder_.expire();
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
  // Back to where the line began, the text, blanks over what it lost, and
  // back to the editor's cursor.
  std::string out(echoCursor_, '\b');
  encoding_.append(out, text);
  if (echoLength_ > text.size()) {
    std::size_t lost = echoLength_ - text.size();
    out.append(lost, ' ');
    out.append(lost, '\b');
  }
  out.append(text.size() - cursor, '\b');
  writeAll(echoFd_, out);
  echoLength_ = text.size();
  echoCursor_ = cursor;
}

void TerminalKeyboard::endEcho() {
  if (echo_ == Echo::kNone || echoFd_ < 0) return;
  std::string out;
  if (echo_ == Echo::kLines) {
    out = "\r\n";
  } else {
    out.assign(echoCursor_, '\b');
    out.append(echoLength_, ' ');
    out.append(echoLength_, '\b');
  }
  writeAll(echoFd_, out);
  echoLength_ = 0;
  echoCursor_ = 0;
}

}  // namespace brasswick
