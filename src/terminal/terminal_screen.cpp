#include "terminal/terminal_screen.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "terminal/escape_sequences.h"
#include "terminal/signals.h"
#include "terminal/terminal_restore.h"
#include "terminal/window_size.h"

namespace brasswick {
namespace {

// A window that keeps a size this long has stopped changing.
constexpr int kStormQuietMs = 60;
constexpr auto kStormLimit = std::chrono::seconds(2);

}  // namespace

TerminalScreen::TerminalScreen(int fd, FamilyTraits traits, GlyphEncoding encoding)
    : out_(fd),
      traits_(traits),
      encoding_(std::move(encoding)),
      size_(windowSize(fd)),
      windowRows_(windowRows(fd)),
      rows_(size_.rows - 1) {
  if (traits_.keepsWrittenBlanks) rows_.countWrittenBlanks();
  if (!traits_.erasingEndsLines) rows_.keepLinesAboveErasedRows();
  noteScreenTaken(fd, size_.rows, traits_.shapes);
  // The screen is taken over with the cursor where it stood.
  setScrollRegionKeepingTheCursor();
}

void TerminalScreen::setScrollRegionKeepingTheCursor() {
  // Setting the scroll region homes the cursor.
  out_.batch() += escape::kSaveCursor;
  setScrollRegion();
  out_.batch() += escape::kRestoreCursor;
}

void TerminalScreen::moveTheScreenUp(int rows) {
  // Outside the scroll region the whole screen scrolls, the last row too.
  out_.batch() += escape::kResetScrollRegion;
  at_ = {};
  moveTo(size_.rows, 1);
  out_.batch().append(static_cast<std::size_t>(rows), '\n');
}

void TerminalScreen::askCursorStyle() {
  // The answer arrives as input, where the terminal keyboard takes it.
  if (traits_.answersCursorStyle) out_.batch() += escape::kAskCursorStyle;
}

void TerminalScreen::startAt(int row, int column) {
  // An answer given while the window changes size may be of either size:
  // the size it ends with is followed, and the cursor asked for again.
  if (followAResizeBeforeTheFirstClear()) return;
  row = std::clamp(row, 1, size_.rows);
  if (row == size_.rows && column > 1 && textRows() >= 1) {
    // The last row is outside the text area and would keep that text for
    // the whole run: the whole screen moves up a row first, bringing it in.
    moveTheScreenUp(1);
    setScrollRegion();
    row = textRows();
    // Setting the region homed the cursor; it goes back behind the text,
    // where a question after a resize finds it.
    moveTo(row, column);
  }
  noteRowsInUse(row, column);
}

void TerminalScreen::noteRowsInUse(int row, int column) {
  // Text left on the cursor's row without a line end is in use too.
  rowsShownBefore_ = std::min(column > 1 ? row : row - 1, textRows());
}

bool TerminalScreen::followAResizeBeforeTheFirstClear() {
  // A multiplexer may lay its screen out for a new size before it tells the
  // program.
  if (!resizePending() && windowSize(out_.fd()) == size_ && laysItsScreenOutAt(size_)) return false;
  takeResized();
  const ScreenSize now = waitForTheStormToEnd().size;
  if (now == size_) return false;
  resizeBeforeTheFirstClear(now);
  return true;
}

void TerminalScreen::resizeBeforeTheFirstClear(ScreenSize now) {
  // Nothing of the program's is shown yet, and what the shell left is the
  // terminal's to lay out: only the scroll region follows, and the rows in
  // use are asked again.
  size_ = now;
  rows_.resize(textRows(), 1);
  noteScreenRows(size_.rows);
  setScrollRegionKeepingTheCursor();
  at_ = {};
  if (!askCursor_) return;
  out_.flush();
  if (std::optional<CursorReport> at = askCursor_(escape::kAskCursorPosition)) {
    sent_ = {at->row, at->column};
    at_ = sent_;
    startAt(at->row, at->column);
  }
}

TerminalScreen::~TerminalScreen() {
  askCursor_ = nullptr;  // the keyboard may be gone
  flush();
  if (rows_.keepsRowsOutOfTheHistory()) {
    sendTheKeptRowsToTheHistory();
    flush();
  }
  releaseScreen();
}

bool TerminalScreen::catchUp() {
  bool continued = takeContinued();
  WindowChange change{size_};
  if (takeResized()) change = waitForTheStormToEnd();
  const bool resized = change.sizeLeft;
  ScreenSize now = change.size;
  if (!continued && !resized) return false;
  if (resized && !continued && rowsShownBefore_ != 0) {
    resizeBeforeTheFirstClear(now);
    return false;
  }
  // What is still batched is in the rows already, and is drawn with them;
  // so is what was still to be drawn where it changed, the terminal's
  // lines as they were.
  out_.discard();
  if (shownBefore_) rows_.takeLinesFrom(*shownBefore_);
  shownBefore_.reset();
  bool rowsShown = false;
  if (resized && traits_.rewrapsLines) {
    rowsShown = followTheTerminalsLines(now);
  } else if (resized) {
    const int cursorRow = sent_.row;
    const bool cursorKnown = cursorRow >= 1 && cursorRow <= textRows();
    const int moved = resizeRows(now);
    if (askCursor_ && cursorKnown && cursorRow + moved >= 1) followTheCursor(cursorRow + moved);
  }
  if (resized) noteScreenRows(size_.rows);
  // After a stop the shell may have set a cursor shape of its own.
  if (continued) shape_ = Shape::kUnknown;
  redraw(rowsShown && !unsentMoves_ && !continued);
  unsentRows_.clear();
  unsentMoves_ = false;
  // The line being typed is laid out again next. Where the terminal laid
  // it out the same, its cells are left as they are: a terminal that lays
  // its lines out again keeps them one line only while they stand.
  if (traits_.rewrapsLines) {
    shownBefore_ = rows_;
    rowsChanged_.clear();
  }
  return true;
}

void TerminalScreen::drawTheCellsThatChanged() {
  if (!shownBefore_) return;
  ScreenRows before = std::move(*shownBefore_);
  shownBefore_.reset();
  // Nothing has been written since: the terminal's lines are as they were.
  rows_.takeLinesFrom(before);
  std::sort(rowsChanged_.begin(), rowsChanged_.end());
  rowsChanged_.erase(std::unique(rowsChanged_.begin(), rowsChanged_.end()), rowsChanged_.end());
  for (int row : rowsChanged_) {
    std::string_view was = before.shownCells(row, size_.columns);
    std::string_view now = rows_.shownCells(row, size_.columns);
    std::size_t same =
        std::mismatch(was.begin(), was.end(), now.begin(), now.end()).first - was.begin();
    if (same == was.size() && same == now.size()) continue;
    moveTo(row, static_cast<int>(same) + 1);
    writeText(now.substr(same));
    if (now.empty()) {
      eraseFromTheRowsStart(row);
    } else if (was.size() > now.size()) {
      eraseToEnd();
    }
  }
  rowsChanged_.clear();
}

TerminalScreen::WindowChange TerminalScreen::waitForTheStormToEnd() {
  // Output written for a size the window has already left would land on
  // the wrong rows, so a storm of sizes, as a drag or a tiling window
  // manager sends them, is followed once it is over, at the size it ends
  // with; within a limit, for a storm that does not end.
  const auto end = std::chrono::steady_clock::now() + kStormLimit;
  WindowChange change;
  auto takeTheNewSize = [&] {
    change.size = windowSize(out_.fd());
    windowRows_ = windowRows(out_.fd());
    change.sizeLeft = change.sizeLeft || change.size != size_;
  };
  takeTheNewSize();
  while (std::chrono::steady_clock::now() < end && waitForAnotherResize(kStormQuietMs))
    takeTheNewSize();
  // A multiplexer lays its screen out for a new size at once, but may tell
  // the program later (tmux, at most every quarter of a second): until the
  // screen has the size the window was told, its next size is awaited.
  while (!laysItsScreenOutAt(change.size)) {
    auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !waitForAnotherResize(static_cast<int>(left.count()))) break;
    takeTheNewSize();
  }
  return change;
}

bool TerminalScreen::laysItsScreenOutAt(ScreenSize size) {
  // Only a multiplexer's screen can lag behind the window it is told of.
  if (!askCursor_ || !traits_.rewrapsLines) return true;
  std::optional<CursorReport> corner = askCursor_(escape::kAskScreenSize);
  return !corner || withinWindowBounds(corner->column, corner->row) == size;
}

void TerminalScreen::noteUnsent(int row) {
  if (row <= textRows()) {
    unsentRows_.push_back(row);
  } else {
    unsentMoves_ = true;
  }
}

void TerminalScreen::noteText(int row, int column) {
  textRow_ = row;
  textColumn_ = column;
  noteTextPosition(row, column);
}

int TerminalScreen::resizeRows(ScreenSize now) {
  size_ = now;
  const int moved = rows_.resize(textRows(), textRow_);
  shiftRows(moved);
  if (wanted_.row >= 1) wanted_.column = std::min(wanted_.column, size_.columns);
  return moved;
}

bool TerminalScreen::bringIntoTheTextArea(int& cursorRow) {
  if (cursorRow <= textRows() || textRows() < 1) return false;
  // The whole screen moves up, the top rows going into the history. This is
  // sent at once, as the rows are placed as they stand after it.
  moveTheScreenUp(cursorRow - textRows());
  out_.flush();
  cursorRow = textRows();
  return true;
}

void TerminalScreen::followTheCursor(int expectedRow) {
  std::optional<CursorReport> at = askCursor_(escape::kAskCursorPosition);
  if (!at) return;
  int row = at->row;
  const int column = bringIntoTheTextArea(row) ? 1 : std::min(at->column, size_.columns);
  sent_ = {row, column};
  // A terminal that took fewer rows back than the program, or none, shows
  // the program's rows as they are drawn again from the top.
  if (row > expectedRow) shiftRows(rows_.belowRowsTakenBack(row - expectedRow));
}

void TerminalScreen::shiftRows(int moved) {
  if (moved != 0)
    moveText([moved](TextPlace place) { return TextPlace{place.row + moved, place.column}; });
}

void TerminalScreen::moveText(TextMove move) {
  TextPlace text = move({textRow_, textColumn_});
  noteText(std::clamp(text.row, 1, std::max(textRows(), 1)), text.column);
  if (wanted_.row >= 1) {
    TextPlace wanted = move({wanted_.row, wanted_.column});
    wanted_ = {std::clamp(wanted.row, 1, size_.rows), std::clamp(wanted.column, 1, size_.columns)};
  }
  if (moved_) {
    moved_ = [earlier = std::move(moved_), later = std::move(move)](TextPlace place) {
      return later(earlier(place));
    };
  } else {
    moved_ = std::move(move);
  }
}

// What following a terminal that laid its lines out again has found so far.
struct TerminalScreen::Following {
  std::function<ScreenRows::Rewrap()> layOut;  // the rows as the terminal lays them out
  ScreenRows::Rewrap laidOut;
  TextPlace cursor;  // the cursor's place before, as the program has it
  bool cursorKnown = false;
  std::optional<CursorReport> at;  // where the terminal says its cursor now stands
  TextPlace cursorNow;             // where the cursor went in laidOut
  int cursorRow = 0;               // the cursor's row in laidOut
  int rowsRunOn = 0;               // rows the terminal's cursor stands higher than the rows put it
  bool laidOutAlike = true;        // the terminal has the rows as laidOut has them
};

bool TerminalScreen::followTheTerminalsLines(ScreenSize now) {
  // The terminal's cursor goes with its character; where it now stands
  // says where the rows laid out again stand.
  const int columnsBefore = size_.columns;
  Following f;
  const TextPlace cursor{sent_.row, sent_.column};
  f.cursorKnown = cursor.row >= 1 && cursor.row <= textRows() && cursor.column >= 1;
  f.cursor = f.cursorKnown ? cursor : TextPlace{textRow_, textColumn_};
  int lastRow = std::max(rows_.lastShown(size_.columns), f.cursorKnown ? cursor.row : textRow_);
  // GNU screen keeps its cursor at its distance from its line's start: a
  // cursor behind its line's text, on the blank rows below it too, stands
  // with that line.
  std::optional<TextPlace> onItsLine;
  if (f.cursorKnown && !traits_.cursorGoesToTheLineEnd) onItsLine = cursor;
  f.layOut = [this, columnsBefore, &now, lastRow, onItsLine] {
    return rows_.rewrap(columnsBefore, now.columns, lastRow, onItsLine);
  };
  f.laidOut = f.layOut();
  if (f.cursorKnown && askCursor_) askWhereTheCursorWent(f, now);
  f.cursorNow = whereTheCursorWent(f, f.laidOut);
  f.cursorRow = cursorRowLaidOut(f);
  if (f.at && traits_.cutsLinesItLaysOut && f.at->column != f.cursorNow.column)
    followALineCutOrRunOn(f, now);
  // A cursor kept with its text that stands in another column than its
  // text gives was laid out otherwise: its rows are not as the program has
  // them (GNU screen, laying a long line out again from its history, can
  // cut it in two).
  f.laidOutAlike = !traits_.cutsLinesItLaysOut || !f.at || f.at->column == f.cursorNow.column;
  size_ = now;
  // Without an answer the cursor's row stays where it was, as far as it can.
  int rowNow = f.at ? f.at->row + f.rowsRunOn : std::min(f.cursor.row, textRows());
  if (bringIntoTheTextArea(rowNow)) f.at->column = 1;
  // The terminal's cursor stands where it said, whatever becomes of what
  // is batched next.
  if (f.at) sent_ = {rowNow, f.at->column};
  placeTheRowsLaidOut(f, f.cursorRow - rowNow + 1);
  // Below two text rows there is no scroll region, and scrolling blanks the
  // row rather than moving it into the history: what the terminal holds
  // then is no longer known, until all is drawn again at a size with one.
  bool trusted = f.at.has_value() && f.laidOutAlike && rowsKnown_ && textRows() >= 2;
  rowsKnown_ = textRows() >= 2;
  return trusted;
}

void TerminalScreen::askWhereTheCursorWent(Following& f, ScreenSize& now) {
  // An answer given after the window changed again may be of either size:
  // the rows are laid out again for the newest one, and asked again. A line
  // laid out at one width and then another stands as if laid out at the
  // last alone.
  for (int asked = 0; asked < 4; ++asked) {
    f.at = askCursor_(escape::kAskCursorPosition);
    ScreenSize newest = windowSize(out_.fd());
    if (!f.at || newest == now) return;
    now = newest;
    f.laidOut = f.layOut();
  }
}

TextPlace TerminalScreen::whereTheCursorWent(const Following& f,
                                             const ScreenRows::Rewrap& rows) const {
  // At times GNU screen puts its cursor just behind its line's text
  // instead: the column it gives tells which. Where both give that column,
  // a window a row high has it behind.
  TextPlace kept = rows.after(f.cursor);
  TextPlace behind = rows.cursorBehindItsText(f.cursor);
  if (f.at && f.at->column == kept.column && f.at->column != behind.column) return kept;
  if (f.at && f.at->column == behind.column && f.at->column != kept.column) return behind;
  return windowRows_ <= 1 ? behind : kept;
}

int TerminalScreen::cursorRowLaidOut(const Following& f) const {
  if (!traits_.cursorGoesToTheLineEnd) return f.cursorNow.row;
  int cursorRow = f.laidOut.cursorRow(f.cursor, f.at ? f.at->column : 0);
  // tmux moves a cursor its new layout leaves in its history to the
  // window's top left: the window then ends with the last row laid out.
  if (f.at && f.at->row == 1 && f.at->column == 1)
    cursorRow = std::max(cursorRow, f.laidOut.size() - windowRows_ + 1);
  return cursorRow;
}

void TerminalScreen::followALineCutOrRunOn(Following& f, ScreenSize now) {
  auto cut = f.laidOut.cursorsLineCut(f.cursor, f.at->column);
  if (!cut) {
    // GNU screen ran blank rows above the cursor's line on into it: the
    // line is drawn again as the program has it, below the rows above.
    if (auto fewer = f.laidOut.rowsFewerWithBlankRowsRunOn(f.cursor, f.at->column))
      f.rowsRunOn = *fewer;
    return;
  }
  // Where the cut line starts on the screen, it is drawn whole again over
  // its two pieces; where it starts above, the rows are cut as the terminal
  // has them, if the cut falls between two of them.
  int cursorsRowShown = std::min(f.at->row, now.rows - 1);
  if (cursorsRowShown - cut->rowsDown >= 1) {
    f.cursorRow = cut->lineStart + cut->rowsDown;
  } else if (cut->rowAfter != ScreenRows::Rewrap::Cut::kInsideARow) {
    rows_.cutLine(f.laidOut, cut->rowAfter);
    f.laidOut = f.layOut();
    f.cursorNow = whereTheCursorWent(f, f.laidOut);
    f.cursorRow = f.cursorNow.row;
  }
}

void TerminalScreen::placeTheRowsLaidOut(Following& f, int top) {
  if (traits_.cutsLinesItLaysOut) {
    // A line the terminal cut in two, its start back on the screen, is
    // drawn whole again; the rows above it stay where they stand.
    if (auto cut = f.laidOut.cutAboveTheCursorsLine(f.cursor); cut && cut->lineStart >= top) {
      rows_.joinLine(f.laidOut, cut->rowAfter);
      f.laidOut = f.layOut();
      f.laidOutAlike = false;
    }
  }
  rows_.placeWindow(f.laidOut, top, textRows());
  if (f.cursorKnown && f.cursorRow == f.cursorNow.row) {
    // GNU screen keeps a cursor at its distance on the blank rows below its
    // line's text as rows of that line, and tmux a cursor behind a line that
    // fills its last row on the row below: what is written there runs on.
    int lineEnd = f.laidOut.lastRowOfItsLine(f.cursor);
    if (lineEnd > 0 && f.cursorRow > lineEnd) rows_.runOn(lineEnd - top + 1, f.cursorRow - top);
  }
  // The rows of what was batched and not sent are drawn where they went.
  for (int row : unsentRows_) {
    int first = f.laidOut.after({row, 1}).row - top + 1;
    int next = f.laidOut.after({row + 1, 1}).row - top + 1;
    for (int shown = first; shown < std::max(next, first + 1); ++shown)
      rowsToDraw_.push_back(shown);
  }
  moveText([laidOut = std::move(f.laidOut), top](TextPlace place) {
    TextPlace after = laidOut.after(place);
    return TextPlace{after.row - top + 1, after.column};
  });
}

void TerminalScreen::flushIfLarge() {
  out_.flushIfLarge();
  if (out_.batch().empty()) noteSent();
}

void TerminalScreen::noteSent() {
  sent_ = at_;
  unsentRows_.clear();
  unsentMoves_ = false;
}

void TerminalScreen::redraw(bool rowsShown) {
  // Where the cursor stands and whether it shows are not known after a stop
  // or a resize; it is hidden while the rows are drawn.
  at_ = {};
  cursorVisible_ = true;
  batchManyRows_ = true;
  setScrollRegion();
  if (rowsShown) {
    // The terminal shows the text area's rows as they are: only the rows
    // of what was batched and not sent, and the key line, are drawn.
    std::sort(rowsToDraw_.begin(), rowsToDraw_.end());
    rowsToDraw_.erase(std::unique(rowsToDraw_.begin(), rowsToDraw_.end()), rowsToDraw_.end());
    for (int row : rowsToDraw_)
      if (row >= 1 && row <= textRows()) drawRow(row);
    rowsToDraw_.clear();
    if (keyLineShown_) drawKeyLine();
    noteScreenApplied();
    return;
  }
  rowsToDraw_.clear();
  int last = std::max(rows_.lastShown(size_.columns), rows_.foreignRows());
  for (int row = rows_.foreignRows() + 1; row <= last; ++row) {
    // A row that runs on is written on from the row above, where the
    // terminal wraps, so that the terminal has it run on too.
    if (rows_.wrapped(row - 1) && at_.row == row - 1 && at_.column == size_.columns + 1)
      at_ = {row, 1};
    drawRow(row);
  }
  // One erase for every row below, the last row's included. An erase below
  // from the top left pushes the whole screen into a multiplexer's history,
  // so a blank first row is erased by itself. In a window one row high
  // there is no row below, nor a key line: both would fall on the text row.
  if (last < windowRows_) {
    moveTo(last + 1, 1);
    replaceTheRowsThatRunOn(last + 1);
    if (last == 0) {
      noteRowChanged();
      out_.batch() += escape::kEraseToLineEnd;
      if (windowRows_ > 1) moveTo(2, 1);
    }
    if (last > 0 || windowRows_ > 1) out_.batch() += escape::kEraseBelow;
    rows_.endLineAbove(last + 1);
  }
  if (keyLineShown_ && keyLineFits()) {
    moveTo(size_.rows, 1);
    writeText(shownPart(keyLine_, size_.columns));
  }
  noteScreenApplied();
}

void TerminalScreen::drawRow(int row) {
  moveTo(row, 1);
  std::string_view cells = rows_.shownCells(row, size_.columns);
  // A row that shows nothing in a narrow window keeps its text for a wider
  // one.
  if (cells.empty() && rows_.row(row).find_first_not_of(' ') == std::string_view::npos) {
    eraseFromTheRowsStart(row);
    return;
  }
  writeText(cells);
  eraseToEnd();
}

bool TerminalScreen::erasingLeavesTheLine(int row) const {
  return !traits_.erasingEndsLines && textRows() >= 2 && row <= textRows() && rows_.wrapped(row);
}

void TerminalScreen::eraseFromTheRowsStart(int row) {
  bool replace = erasingLeavesTheLine(row);
  // Erased from its start, the row ends its line (and, where erasing ends
  // lines, the line above).
  rows_.cut(row, 1, size_.columns);
  noteRowChanged();
  if (replace) {
    out_.batch() += escape::kDeleteLine;
    out_.batch() += escape::kInsertLine;
  } else {
    out_.batch() += escape::kEraseToLineEnd;
  }
}

void TerminalScreen::replaceTheRowsThatRunOn(int fromRow) {
  bool any = false;
  for (int row = fromRow; row <= textRows(); ++row) any = any || erasingLeavesTheLine(row);
  if (!any) return;
  // Deleted, the rows leave the region's bottom to fresh blank ones.
  std::string& out = out_.batch();
  out += escape::kCsi;
  escape::appendNumber(out, textRows() - fromRow + 1);
  out += escape::kDeleteLineFinal;
  for (int row = fromRow; row <= textRows(); ++row) rows_.cut(row, 1, size_.columns);
}

void TerminalScreen::drawKeyLine() {
  if (!keyLineFits()) return;
  moveTo(size_.rows, 1);
  writeText(shownPart(keyLine_, size_.columns));
  eraseToEnd();
}

void TerminalScreen::moveTo(int row, int column) {
  appendMove(out_.batch(), at_, {row, column}, size_.columns, textRows());
  at_ = {row, column};
}

void TerminalScreen::noteRowChanged() {
  // Text changing on one row, or on a row and the next, as a typed line
  // does, shows no cursor on its way; on more rows the cursor is hidden
  // while they change.
  if (batchRow_ != 0 && batchRow_ != at_.row && ++batchRowChanges_ > 1) batchManyRows_ = true;
  batchRow_ = at_.row;
}

void TerminalScreen::writeText(std::string_view text) {
  noteRowChanged();
  encoding_.append(out_.batch(), text);
  at_.column += static_cast<int>(text.size());
}

void TerminalScreen::setScrollRegion(int top) {
  // A region of one row is no region to most terminals; scrolling then
  // blanks the row instead (see scrollTextArea).
  if (textRows() - top < 1) return;
  std::string& out = out_.batch();
  out += escape::kCsi;
  escape::appendNumber(out, top);
  out += ';';
  escape::appendNumber(out, textRows());
  out += escape::kScrollRegionFinal;
  // Setting it homes the cursor.
  at_ = {};
}

void TerminalScreen::eraseToEnd() {
  // Behind the last column the cursor still stands on it, and erasing
  // would take the last character.
  if (at_.column > size_.columns) return;
  noteRowChanged();
  out_.batch() += escape::kEraseToLineEnd;
}

void TerminalScreen::put(int row, int column, std::string_view text) {
  if (row < 1 || row > size_.rows || column < 1 || column > size_.columns || text.empty()) return;
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(size_.columns - column + 1));
  std::string_view piece = text.substr(0, n);
  rows_.write(row, column, piece);
  noteUnsent(row);
  if (shownBefore_ && row <= textRows()) {
    rowsChanged_.push_back(row);
    noteText(row, column + static_cast<int>(n));
    return;
  }
  drawTheCellsThatChanged();
  moveTo(row, column);
  writeText(piece);
  if (row <= textRows()) noteText(row, column + static_cast<int>(n));
  flushIfLarge();
}

void TerminalScreen::scrollTextArea() {
  int rows = textRows();
  // The rows still to be drawn where they changed scroll with the screen,
  // the terminal's rows as well as the program's, so that rows the terminal
  // laid out again keep their cells and stay one line; unless what leaves
  // the top changed, for the history takes it as the terminal shows it.
  const bool keepTheChanges =
      shownBefore_ && rows >= 2 &&
      std::find(rowsChanged_.begin(), rowsChanged_.end(), 1) == rowsChanged_.end();
  if (keepTheChanges) {
    shownBefore_->scroll();
    for (int& row : rowsChanged_) --row;
  } else {
    drawTheCellsThatChanged();
  }
  if (rows < 1) return;
  if (historyWouldCutRows()) {
    scrollPastTheHistory();
    return;
  }
  sendTheKeptRowsToTheHistory();
  rows_.scroll();
  unsentMoves_ = true;
  if (rows < 2) {
    moveTo(1, 1);
    noteRowChanged();
    out_.batch() += escape::kEraseLine;
  } else {
    lineFeedsAtTheBottom(1);
  }
  noteText(rows, 1);
  flushIfLarge();
}

bool TerminalScreen::historyWouldCutRows() const {
  return !traits_.rewrapsLines && rows_.widest() > size_.columns;
}

void TerminalScreen::scrollPastTheHistory() {
  const int rows = textRows();
  rows_.scrollKeepingTheTop();
  unsentMoves_ = true;
  batchManyRows_ = true;
  if (rows >= 3) {
    // A region that starts below the top takes nothing into the history:
    // the rows below the first scroll in it, and the first is drawn again.
    setScrollRegion(2);
    moveTo(rows, 1);
    out_.batch() += '\n';
    setScrollRegion();
    drawRow(1);
  } else {
    for (int row = 1; row <= rows; ++row) drawRow(row);
  }
  noteText(rows, 1);
  flushIfLarge();
}

int TerminalScreen::scrollTextAreaBack(int rows) {
  const int textRows = this->textRows();
  const int back = rows_.bringBack(rows);
  if (back == 0) return 0;
  unsentMoves_ = true;
  batchManyRows_ = true;
  if (textRows >= 2) {
    // Blank rows inserted at the top push the blank ones at the bottom out.
    moveTo(1, 1);
    std::string& out = out_.batch();
    out += escape::kCsi;
    escape::appendNumber(out, back);
    out += escape::kInsertLineFinal;
  }
  for (int row = 1; row <= back; ++row) drawRow(row);
  noteText(std::min(textRow_ + back, textRows), textColumn_);
  if (wanted_.row >= 1 && wanted_.row <= textRows)
    wanted_.row = std::min(wanted_.row + back, textRows);
  flushIfLarge();
  return back;
}

void TerminalScreen::sendTheKeptRowsToTheHistory() {
  const std::vector<std::string> kept = rows_.takeRowsKeptOutOfTheHistory();
  const int rows = textRows();
  // A text area of one row scrolls nothing into the history.
  if (kept.empty() || rows < 2) return;
  batchManyRows_ = true;
  for (const std::string& row : kept) {
    moveTo(1, 1);
    writeText(shownPart(row, size_.columns));
    eraseToEnd();
    lineFeedsAtTheBottom(1);
  }
  for (int row = 1; row <= rows; ++row) drawRow(row);
  unsentMoves_ = true;
}

void TerminalScreen::lineFeedsAtTheBottom(int count) {
  // A line feed on the region's last row scrolls the region only, and what
  // leaves its top goes into the terminal's history. Any column will do.
  int rows = textRows();
  moveTo(rows, at_.row == rows && at_.column >= 1 ? std::min(at_.column, size_.columns) : 1);
  out_.batch().append(static_cast<std::size_t>(count), '\n');
  batchManyRows_ = true;
  if (at_.column > size_.columns) at_.column = 0;  // a pending wrap may or may not survive
}

void TerminalScreen::clearTextArea() {
  // The rows the first clear pushes are those in use at the window's
  // present size.
  if (rowsShownBefore_ != 0) followAResizeBeforeTheFirstClear();
  drawTheCellsThatChanged();
  int rows = textRows();
  if (rows < 1) return;
  // Cleared, the rows go after those kept out of the history.
  sendTheKeptRowsToTheHistory();
  // Scrolled out, the rows go into the terminal's history; the rows below
  // the last written one are blank and need not go.
  int written = rows_.clear();
  unsentMoves_ = true;
  if (rowsShownBefore_ != 0)
    written = std::max(written, rowsShownBefore_ < 0 ? rows : std::min(rowsShownBefore_, rows));
  rowsShownBefore_ = 0;
  if (written > 0) {
    if (rows < 2) {
      moveTo(1, 1);
      out_.batch() += escape::kEraseLine;
    } else {
      lineFeedsAtTheBottom(written);
    }
    batchManyRows_ = true;
  }
  noteText(1, 1);
  flushIfLarge();
}

void TerminalScreen::clearRow(int row, int fromColumn) {
  fromColumn = std::max(fromColumn, 1);
  if (row < 1 || row > textRows()) return;
  if (shownBefore_) {
    if (!rows_.cut(row, fromColumn, size_.columns)) return;
    noteUnsent(row);
    rowsChanged_.push_back(row);
    return;
  }
  if (fromColumn == 1 && erasingLeavesTheLine(row)) {
    moveTo(row, 1);
    eraseFromTheRowsStart(row);
    noteUnsent(row);
    return;
  }
  if (!rows_.cut(row, fromColumn, size_.columns)) return;
  noteUnsent(row);
  moveTo(row, fromColumn);
  eraseToEnd();
}

void TerminalScreen::showKeyLine(std::string_view text) {
  drawTheCellsThatChanged();
  keyLine_ = std::string(text);
  keyLineShown_ = true;
  noteKeyLineShown(true);
  drawKeyLine();
}

void TerminalScreen::hideKeyLine() {
  drawTheCellsThatChanged();
  unsentMoves_ = true;  // its row is erased on the next full drawing only
  keyLine_.clear();
  keyLineShown_ = false;
  noteKeyLineShown(false);
  if (!keyLineFits()) return;
  moveTo(size_.rows, 1);
  noteRowChanged();
  out_.batch() += escape::kEraseLine;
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
    if (shape_ != wantedShape_) sendTheWantedShape();
  }
  bool hide = cursorVisible_ && (!cursorWanted_ || (batchManyRows_ && !out.empty()));
  if (hide) out.insert(0, escape::kHideCursor);
  if (cursorWanted_ && (hide || !cursorVisible_)) out += escape::kShowCursor;
  cursorVisible_ = cursorWanted_;
  batchManyRows_ = false;
  batchRowChanges_ = 0;
  batchRow_ = 0;
}

void TerminalScreen::sendTheWantedShape() {
  shape_ = wantedShape_;
  if (traits_.shapes == CursorShapes::kNone) return;
  bool block = wantedShape_ == Shape::kBlock;
  out_.batch() += traits_.shapes == CursorShapes::kDecscusr
                      ? (block ? escape::kBlockCursor : escape::kUnderlineCursor)
                      : (block ? escape::kLinuxBlockCursor : escape::kLinuxUnderlineCursor);
  noteCursorShapeSet();
}

void TerminalScreen::bell() { out_.batch() += '\a'; }

void TerminalScreen::flush() {
  // Drawn for a window that has changed again, the output would land on
  // the wrong rows.
  bool drawnAgain = false;
  do drawnAgain = catchUp() || drawnAgain;
  while (resizePending());
  // Drawn again just now, or not written on since, the rows wait for the
  // line laid out again.
  if (!drawnAgain && !rowsChanged_.empty()) drawTheCellsThatChanged();
  settleCursor();
  out_.flush();
  noteSent();
}

}  // namespace brasswick
