#include "terminal/terminal_ends.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include "console/line_editor.h"
#include "terminal/signals.h"
#include "terminal/window_size.h"

namespace brasswick {
namespace {

std::string_view withoutTrailingBlanks(std::string_view row) {
  std::size_t end = row.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : row.substr(0, end + 1);
}

// What a window `columns` wide shows of a row.
std::string_view shownPart(std::string_view row, int columns) {
  return withoutTrailingBlanks(
      row.substr(0, std::min(row.size(), static_cast<std::size_t>(columns))));
}

}  // namespace

// ---- Screen ----------------------------------------------------------------

TerminalScreen::TerminalScreen(int fd, FamilyTraits traits, GlyphEncoding encoding)
    : out_(fd), traits_(traits), encoding_(std::move(encoding)), size_(windowSize(fd)) {
  rows_.resize(static_cast<std::size_t>(std::max(textRows(), 0)));
  noteScreenTaken(fd, size_.rows, traits_.shapes);
  // Setting the scroll region homes the cursor; the screen is taken over
  // with the cursor where it stood.
  out_.batch() +=
      "\x1b"
      "7";
  setScrollRegion();
  out_.batch() +=
      "\x1b"
      "8";
}

void TerminalScreen::askCursorStyle() {
  // The answer arrives as input, where the terminal keyboard takes it.
  if (traits_.answersCursorStyle) out_.batch() += "\x1bP$q q\x1b\\";
}

TerminalScreen::~TerminalScreen() {
  flush();
  releaseScreen();
}

ScreenSize TerminalScreen::size() {
  catchUp();
  return size_;
}

int TerminalScreen::takeRowsMoved() {
  catchUp();
  return std::exchange(rowsMoved_, 0);
}

void TerminalScreen::catchUp() {
  bool drawAgain = takeContinued();
  if (takeResized()) {
    // Drawn again even at the size it had: a window that changed and changed
    // back before the program looked may have cut what it showed.
    ScreenSize now = windowSize(out_.fd());
    if (now.columns != size_.columns || now.rows != size_.rows) {
      resizeRows(now);
      noteScreenRows(size_.rows);
    }
    drawAgain = true;
  }
  if (drawAgain) redraw();
}

void TerminalScreen::noteText(int row, int column) {
  textRow_ = row;
  textColumn_ = column;
  noteTextPosition(row, column);
}

void TerminalScreen::resizeRows(ScreenSize now) {
  int before = textRows();
  size_ = now;
  int after = textRows();
  int moved = 0;
  if (textRow_ > after) {
    // The text's row stays in the window; the rows above it leave the top.
    int lost = textRow_ - after;
    above_.insert(above_.end(), rows_.begin(), rows_.begin() + lost);
    rows_.erase(rows_.begin(), rows_.begin() + lost);
    moved = -lost;
  } else if (after > before && !above_.empty()) {
    int back = std::min(static_cast<int>(above_.size()), after - before);
    rows_.insert(rows_.begin(), above_.end() - back, above_.end());
    above_.erase(above_.end() - back, above_.end());
    moved = back;
  }
  rows_.resize(static_cast<std::size_t>(std::max(after, 0)));
  rowsMoved_ += moved;
  noteText(std::clamp(textRow_ + moved, 1, std::max(after, 1)), textColumn_);
  if (wanted_.row >= 1)
    wanted_ = {std::clamp(wanted_.row + moved, 1, size_.rows),
               std::min(wanted_.column, size_.columns)};
}

void TerminalScreen::redraw() {
  // What is still batched is in the rows already.
  out_.discard();
  // Where the cursor stands and whether it shows are not known after a stop
  // or a resize; it is hidden while the rows are drawn.
  at_ = {};
  cursorVisible_ = true;
  batchRowsChanged_ = true;
  setScrollRegion();
  int last = 0;
  for (int row = 1; row <= textRows(); ++row)
    if (!shownPart(rows_[static_cast<std::size_t>(row - 1)], size_.columns).empty()) last = row;
  for (int row = 1; row <= last; ++row) {
    std::string_view text = shownPart(rows_[static_cast<std::size_t>(row - 1)], size_.columns);
    moveTo(row, 1);
    writeText(text);
    if (static_cast<int>(text.size()) < size_.columns) eraseToEnd();
  }
  // One erase for every row below, the last row's included.
  moveTo(last + 1, 1);
  out_.batch() += "\x1b[J";
  if (keyLineShown_) {
    moveTo(size_.rows, 1);
    writeText(shownPart(keyLine_, size_.columns));
  }
  shape_ = Shape::kUnknown;
  noteScreenApplied();
}

void TerminalScreen::moveTo(int row, int column) {
  if (at_.row >= 1 && at_.row != row) batchRowsChanged_ = true;
  appendMove(out_.batch(), at_, {row, column}, size_.columns, textRows());
  at_ = {row, column};
}

void TerminalScreen::writeText(std::string_view text) {
  encoding_.append(out_.batch(), text);
  at_.column += static_cast<int>(text.size());
}

void TerminalScreen::setScrollRegion() {
  // A region of one row is no region to most terminals; scrolling then
  // blanks the row instead (see scrollTextArea).
  if (textRows() < 2) return;
  std::string& out = out_.batch();
  out += "\x1b[1;";
  char digits[12];
  auto result = std::to_chars(digits, digits + sizeof digits, textRows());
  out.append(digits, result.ptr);
  out += 'r';
  at_ = {};
}

void TerminalScreen::eraseToEnd() {
  // Behind the last column the cursor still stands on it, and erasing
  // would take the last character.
  if (at_.column <= size_.columns) out_.batch() += "\x1b[K";
}

void TerminalScreen::put(int row, int column, std::string_view text) {
  if (row < 1 || row > size_.rows || column < 1 || column > size_.columns || text.empty()) return;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(size_.columns - column + 1));
  std::string_view piece = text.substr(0, n);
  if (row <= textRows()) {
    std::string& cells = rows_[static_cast<std::size_t>(row - 1)];
    std::size_t end = static_cast<std::size_t>(column - 1) + n;
    if (cells.size() < end) cells.resize(end, ' ');
    cells.replace(static_cast<std::size_t>(column - 1), n, piece);
  }
  moveTo(row, column);
  writeText(piece);
  if (row <= textRows()) noteText(row, column + static_cast<int>(n));
  out_.flushIfLarge();
}

void TerminalScreen::scrollTextArea() {
  int rows = textRows();
  if (rows < 1) return;
  // Above a shortened window's top the rows stay in order, for when it grows.
  if (!above_.empty()) above_.push_back(rows_.front());
  std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
  rows_.back().clear();
  if (rows < 2) {
    moveTo(1, 1);
    out_.batch() += "\x1b[2K";
  } else {
    lineFeedsAtTheBottom(1);
  }
  noteText(rows, 1);
  out_.flushIfLarge();
}

void TerminalScreen::lineFeedsAtTheBottom(int count) {
  // A line feed on the region's last row scrolls the region only, and what
  // leaves its top goes into the terminal's history. Any column will do.
  int rows = textRows();
  moveTo(rows, at_.row == rows && at_.column >= 1 ? std::min(at_.column, size_.columns) : 1);
  out_.batch().append(static_cast<std::size_t>(count), '\n');
  if (at_.column > size_.columns) at_.column = 0;  // a pending wrap may or may not survive
}

void TerminalScreen::clearTextArea() {
  int rows = textRows();
  if (rows < 1) return;
  // Scrolled out, the rows go into the terminal's history; the rows below
  // the last written one are blank and need not go.
  int written = 0;
  if (shownUnknown_) {
    written = rows;
  } else {
    for (int row = 1; row <= rows; ++row)
      if (!withoutTrailingBlanks(rows_[static_cast<std::size_t>(row - 1)]).empty()) written = row;
  }
  shownUnknown_ = false;
  for (std::string& row : rows_) row.clear();
  above_.clear();
  if (written > 0) {
    if (rows < 2) {
      moveTo(1, 1);
      out_.batch() += "\x1b[2K";
    } else {
      lineFeedsAtTheBottom(written);
    }
    batchRowsChanged_ = true;
  }
  noteText(1, 1);
  out_.flushIfLarge();
}

void TerminalScreen::clearRow(int row, int fromColumn) {
  fromColumn = std::max(fromColumn, 1);
  if (row < 1 || row > textRows()) return;
  std::string& cells = rows_[static_cast<std::size_t>(row - 1)];
  bool shown = !shownPart(std::string_view(cells).substr(
                              std::min(cells.size(), static_cast<std::size_t>(fromColumn - 1))),
                          size_.columns - fromColumn + 1)
                    .empty();
  if (cells.size() > static_cast<std::size_t>(fromColumn - 1))
    cells.resize(static_cast<std::size_t>(fromColumn - 1));
  if (!shown || fromColumn > size_.columns) return;
  moveTo(row, fromColumn);
  out_.batch() += "\x1b[K";
}

void TerminalScreen::showKeyLine(std::string_view text) {
  keyLine_ = std::string(text);
  keyLineShown_ = true;
  noteKeyLineShown(true);
  moveTo(size_.rows, 1);
  std::string_view shown = shownPart(keyLine_, size_.columns);
  writeText(shown);
  if (static_cast<int>(shown.size()) < size_.columns) eraseToEnd();
}

void TerminalScreen::hideKeyLine() {
  keyLine_.clear();
  keyLineShown_ = false;
  noteKeyLineShown(false);
  moveTo(size_.rows, 1);
  out_.batch() += "\x1b[2K";
}

void TerminalScreen::showCursor(int row, int column, bool insertShape) {
  wanted_ = {std::clamp(row, 1, size_.rows), std::clamp(column, 1, size_.columns)};
  cursorWanted_ = true;
  wantedShape_ = insertShape ? Shape::kBlock : Shape::kUnderline;
  if (wanted_.row <= textRows()) noteText(wanted_.row, wanted_.column);
}

void TerminalScreen::hideCursor() { cursorWanted_ = false; }

void TerminalScreen::settleCursor() {
  std::string& out = out_.batch();
  if (cursorWanted_) {
    // A typed character leaves the cursor where it is wanted already.
    bool behindLastColumn = at_.row == wanted_.row && at_.column == size_.columns + 1 &&
                            wanted_.column == size_.columns;
    if (!behindLastColumn) moveTo(wanted_.row, wanted_.column);
    if (shape_ != wantedShape_ && traits_.shapes != CursorShapes::kNone) {
      bool block = wantedShape_ == Shape::kBlock;
      out += traits_.shapes == CursorShapes::kDecscusr ? (block ? "\x1b[2 q" : "\x1b[4 q")
                                                       : (block ? "\x1b[?8c" : "\x1b[?2c");
      noteCursorShapeSet();
    }
    shape_ = wantedShape_;
  }
  bool hide = cursorVisible_ && (!cursorWanted_ || (batchRowsChanged_ && !out.empty()));
  if (hide) out.insert(0, "\x1b[?25l");
  if (cursorWanted_ && (hide || !cursorVisible_)) out += "\x1b[?25h";
  cursorVisible_ = cursorWanted_;
  batchRowsChanged_ = false;
}

void TerminalScreen::bell() { out_.batch() += '\a'; }

void TerminalScreen::flush() {
  catchUp();
  settleCursor();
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
    if (beforeWait_ && beforeWait_()) return {KeyStatus::kResized, {}};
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
  // Back to the first character that changed, the text from there, blanks
  // over what it lost, and back to the editor's cursor: a character typed at
  // the end is that character alone.
  std::size_t from = std::min(firstDifference(echoed_, text), echoCursor_);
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
    out.assign(echoCursor_, '\b');
    out.append(echoed_.size(), ' ');
    out.append(echoed_.size(), '\b');
  }
  writeAll(echoFd_, out);
  echoed_.clear();
  echoCursor_ = 0;
}

}  // namespace brasswick
