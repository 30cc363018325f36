// What the text area of the screen holds, row by row, kept by the screen end
// so that it can draw itself again: each row at its full length, wider than
// the window or not, and the rows that a window grown short pushed above its
// top, to bring back when it grows again, or that a narrow one scrolled off
// its top; for a terminal that lays its lines out again at a new width, the
// rows as it lays them out. No terminal is involved here.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/text_place.h"

namespace brasswick {

// What a window `columns` wide shows of a row, without its trailing blanks.
std::string_view shownPart(std::string_view row, int columns);

class ScreenRows {
 public:
  explicit ScreenRows(int count);

  // For a terminal that lays its lines out again: there a blank written is
  // a cell of its line as any character is, so blanks at a row's end count
  // as shown (cut, lastShown and shownCells below).
  void countWrittenBlanks() { countBlanks_ = true; }
  // For a terminal where erasing a row ends no line: the screen replaces a
  // row that runs on by a fresh one, and the row above runs on as before
  // (endLineAbove does nothing).
  void keepLinesAboveErasedRows() { erasingEndsLineAbove_ = false; }
  // What a window `columns` wide shows of a row: shownPart, or with written
  // blanks counted, every cell written; so also of a row that runs on into
  // the next, whose blanks stand inside its line.
  std::string_view shownCells(int row, int columns) const;

  int count() const { return static_cast<int>(rows_.size()); }
  // Rows count from 1; a row outside the text area reads as blank.
  std::string_view row(int row) const;
  int rowsAbove() const { return static_cast<int>(above_.size()); }

  // Writes `text` into the cells of a row from a column on, blanks filling
  // any gap before it.
  void write(int row, int column, std::string_view text);
  // Cuts a row from a column on. True when a window `columns` wide showed
  // something there. Cut from its start, a row is no longer wrapped, nor
  // the row above (see endLineAbove).
  bool cut(int row, int fromColumn, int columns);

  // Every row moves up one and the last is blank. The top row is gone, or,
  // while rows stand above a short window, joins them.
  void scroll();
  // The same, the top row kept above the window for a terminal whose
  // history never took it (it was too narrow for the rows), to come back
  // when there is room for it (bringBack) or to go into the history later
  // (takeRowsKeptOutOfTheHistory).
  void scrollKeepingTheTop();
  // The rows kept so: they come back at the top, the nearest first, as many
  // as `most` and as the blank rows at the bottom make room for (those go).
  // Returns how many came back.
  int bringBack(int most);
  // The rows kept so, the oldest first, taken from above the window.
  std::vector<std::string> takeRowsKeptOutOfTheHistory();
  // Whether any row is kept so.
  bool keepsRowsOutOfTheHistory() const;
  // The widest text of the window's rows and of those kept so.
  int widest() const;
  // Every row blank and nothing above. Returns the last row that held text,
  // 0 for none.
  int clear();

  // The text area has `count` rows now. The row `keep` stays in it: when it
  // would fall off, the rows above leave the top; when the area grows, rows
  // from above come back first. Returns how far the rows moved (up is
  // negative).
  int resize(int count, int keep);

  // The terminal took `count` rows of its own back from its history onto
  // the window's top (it keeps its screen as the end of its history): the
  // rows move down below them, those pushed off the bottom gone, and they
  // are not the program's (see foreignRows). Returns how far the rows moved.
  int belowRowsTakenBack(int count);

  // The last row that shows text in a window `columns` wide, 0 for none.
  int lastShown(int columns) const;

  // Rows at the top that are not the program's: the terminal brought them
  // back from its history when the window grew (see placeWindow). They are
  // never drawn over, and leave by scrolling and clearing as any row does.
  int foreignRows() const { return foreign_; }

  // For a terminal that lays its lines out again when its width changes
  // (the multiplexers): a row cut there runs on, marked wrapped, into the
  // next; a line is its rows from one not marked wrapped to the next such
  // one.
  //
  // Lays the rows above the window and those of the window down to
  // `lastRow` out again `columns` wide, as such a terminal does: the rows of
  // a line are joined (a wrapped row taking all `oldColumns` cells) and cut
  // again into rows of `columns`. The window's rows are not yet placed:
  // placeWindow says where its top now stands. Rows that are not the
  // program's are not laid out; they stay above the program's rows.
  // Given a cursor that keeps its distance from its line's start (GNU
  // screen), the blank rows from that line's end down to the cursor's are
  // part of the line.
  class Rewrap;
  Rewrap rewrap(int oldColumns, int columns, int lastRow,
                std::optional<TextPlace> cursorOnItsLine = std::nullopt);
  // The window of `count` rows starts at row `top` of what rewrap laid out
  // (counted from 1; at or below 0, rows not the program's fill the window's
  // top, and below the last, blank rows stand between); the rows above it
  // are above the window.
  void placeWindow(const Rewrap& laidOut, int top, int count);
  // The cursor's line stands cut in two as the terminal has it (see
  // Rewrap::cursorsLineCut): the row before the cut no longer runs on, as
  // far as the terminal goes, until joinLine.
  void cutLine(const Rewrap& laidOut, int rowAfterTheCut);
  // The line the terminal cut runs on across the cut again (see
  // Rewrap::cutAboveTheCursorsLine).
  void joinLine(const Rewrap& laidOut, int rowAfterTheCut);
  // The rows from `from` to `to` run on into the next, as part of one line
  // (window rows; at or below 0, the rows kept above the window).
  void runOn(int from, int to);
  // Whether a row runs on into the next, as part of one line.
  bool wrapped(int row) const;
  // A row (up to the one below the text area) was erased from its first
  // column: there the line of the row above ends, as such a terminal has
  // it, the last row kept above the window's included; unless erasing ends
  // no line there.
  void endLineAbove(int row);
  // Which rows run on into the next, in the window and the last row above
  // it, as in `other`.
  void takeLinesFrom(const ScreenRows& other);

 private:
  struct Row {
    std::string text;  // code page 437, full length
    bool wrapped = false;
    // Where the terminal cut the program's line after this row (see
    // cutLine): the line's cells in the row, blanks the terminal dropped
    // included; 0 for none.
    int cellsToTheCut = 0;
    // Where written blanks count (tmux), the cells the row keeps in its
    // line: erasing from a column past the first blanks them but keeps
    // them, so that laid out again they still take their rows.
    int cellsKept = 0;
    // Above the window: the row left it without reaching the terminal's
    // history (see scrollKeepingTheTop).
    bool outOfTheHistory = false;
  };
  // The cells of a row in its line, for laying it out again.
  int cellsOf(const Row& row) const;
  // Where GNU screen has the blank rows down to the cursor's run on in the
  // line above them (see rewrap): the first of the rows of `old` that run
  // on so, -1 for none.
  static long blankRowsRunOnFrom(const std::vector<Row>& old, long cursorIndex);
  // The line that ends at `lastRow`, its text in `line`, laid out.
  void endLine(Rewrap& laid, std::string& line, const Row& lastRow) const;
  // Every row up one, the last blank.
  void moveUp();
  // One of the rows rewrap took: those above the window, then the
  // program's rows of the window, counted from 0.
  Row& rowLaidOut(int index);
  // What a window `columns` wide shows of a row's cells (see shownCells):
  // every cell up to its edge where blanks count.
  std::string_view shownOf(std::string_view cells, int columns, bool blanksCount) const;

  std::vector<Row> rows_;
  std::vector<Row> above_;  // the last nearest the top
  int foreign_ = 0;         // rows 1 to foreign_ are not the program's
  bool countBlanks_ = false;
  bool erasingEndsLineAbove_ = true;
};

// Where rewrap put the rows, and the places in them.
class ScreenRows::Rewrap {
 public:
  // Where a place of the window before the change now stands in the rows
  // laid out: it goes with its character (a place behind a line's text
  // keeps its distance from the line's start); rows of the window below
  // those laid out keep their distance from the last.
  TextPlace after(TextPlace before) const;
  // The row a terminal that lays its lines out again moves its cursor to:
  // a cursor at or behind the end of its row's text goes to the end of its
  // line, the line's last row, or the row below where the line fills that
  // row and the terminal reports the cursor in column 1.
  int cursorRow(TextPlace before, int reportedColumn = 0) const;
  // The last row of a place's line, laid out again; 0 for a place outside
  // the rows laid out.
  int lastRowOfItsLine(TextPlace before) const;
  // Where a terminal that keeps its cursor with its text moves it at times
  // (GNU screen, mostly in a window one row high): as `after`, but a cursor
  // behind the end of its line's text goes to just behind it. Otherwise it
  // keeps its distance from the line's start, as `after` has it.
  TextPlace cursorBehindItsText(TextPlace before) const;
  // Where a terminal that keeps its cursor with its text cut the cursor's
  // line in two as it laid it out (GNU screen does, when a window narrowed
  // and shortened at once leaves no room above the cursor for its line).
  // Laid out again wider, the cursor then stands in `column`, not where its
  // character went. The cut is where a row of the line, at the width
  // before, begins the terminal's row that puts the cursor there, the
  // nearest to the cursor; the cursor stands at its distance from the
  // line's start, or just behind the line's text. Where no row begins so
  // and the window is no narrower than before (the terminal cut the line
  // at a narrower width the program did not draw for, in a storm of
  // sizes), the cut is the one in the line's text nearest to the cursor
  // that puts it there. None when the cursor stands where its character
  // went, or no cut puts it in `column`.
  struct Cut {
    static constexpr int kInsideARow = std::numeric_limits<int>::min();
    int rowAfter;   // the first row after the cut, as before is counted (at
                    // or below 0 above the window); kInsideARow for none
    int lineStart;  // the line's first row, laid out whole
    int rowsDown;   // the terminal's cursor's row, down from the line's first
  };
  std::optional<Cut> cursorsLineCut(TextPlace before, int column) const;
  // The cut the terminal made just above the cursor's line, where the
  // program's line runs on from the line above: the first row after it,
  // and the first row of the line above (rowsDown is 0).
  std::optional<Cut> cutAboveTheCursorsLine(TextPlace before) const;
  // Where the terminal ran blank lines of a row each, just above the
  // cursor's line, on into it (GNU screen does, in windows a row or two
  // high), and so put its cursor in `column`: how many rows fewer the
  // cursor then stands below the rows above than the program has it. None
  // when no count of those rows puts the cursor there.
  std::optional<int> rowsFewerWithBlankRowsRunOn(TextPlace before, int column) const;
  int size() const { return static_cast<int>(rows_.size()); }

 private:
  friend class ScreenRows;
  // An old row, counted as `before` is, as an index into origins_, and back.
  int indexOf(int row) const { return aboveRows_ + row - firstRow_; }
  int rowOf(int index) const { return index - aboveRows_ + firstRow_; }
  struct Origin {
    int line = 0;    // index into lineStart_
    int offset = 0;  // of the row's first cell in its line
    int length = 0;  // of the row's text
  };
  // Where an old row went; nullptr for one not laid out.
  const Origin* originOf(int row) const;
  // A place's distance from its line's start.
  static int offsetOf(const Origin& origin, TextPlace before) {
    return origin.offset + std::max(before.column, 1) - 1;
  }
  // The index of the first old row of the line the one at `index` is in.
  int firstOfItsLine(int index) const;
  // How many rows the terminal gives the piece of a line before a cut.
  int rowsBeforeTheCut(std::size_t line, int cut) const;
  std::vector<Row> rows_;
  std::vector<Origin> origins_;  // one for each old row laid out, from the top
  std::vector<int> lineStart_;   // the first row of each line, counted from 1
  std::vector<int> lineRows_;    // how many rows each line takes now
  std::vector<int> lineLength_;  // and how many cells it has
  int firstRow_ = 1;             // the first window row laid out
  int aboveRows_ = 0;            // old rows above the window that were laid out
  int columns_ = 1;
  int oldColumns_ = 1;
};

}  // namespace brasswick
