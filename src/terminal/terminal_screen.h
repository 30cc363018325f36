// The rows of a real terminal's screen, with cursor addressing: the
// terminal text (terminal/terminal_text.h) lays the console's lines out on
// them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/ends.h"
#include "terminal/cursor_moves.h"
#include "terminal/glyph_encoding.h"
#include "terminal/key_decoder.h"
#include "terminal/output_sink.h"
#include "terminal/screen_rows.h"
#include "terminal/terminal_kind.h"
#include "terminal/text_place.h"

namespace brasswick {

// The terminal's own screen, used as it stands: no alternate screen. The
// text area scrolls inside a scroll region of rows 1 to rows - 1, so the last
// row is never scrolled, and what leaves the region's top goes into the
// terminal's history: clearing the text area scrolls its written rows out
// rather than erasing them. Everything written is batched and leaves at flush
// (or once the batch grows large, always between two rows' text), with the
// fewest bytes the screen knows: the cursor moves only where it has to, by
// the shortest way, and is hidden only while a change of more than two rows
// is written.
//
// The screen keeps a copy of its rows at their full length, and draws itself
// again from it when the process goes on after a stop (SIGCONT) and when the
// window changes size (SIGWINCH): rows wider than the window are shown cut
// and whole again once it is wide enough. When the window loses so many rows
// that the text's row would fall off, the top rows leave the window, and come
// back when it grows again; rows that the terminal itself takes back from its
// history onto the top of a window that grows, beyond those, its cursor
// shows, and the program's rows stand below them. takeTextMove tells the
// console how the text moved. Where the terminal does not lay its lines out
// again, a row that leaves the top while a row is wider than the window would
// stay cut in the terminal's history: it is kept out of it instead, and comes
// back when the line being typed takes fewer rows (scrollTextAreaBack); or it
// goes into the history ahead of the rows below it, when the text area
// scrolls with no row cut, when it is cleared, and at the end. A terminal
// that lays its lines out again at a new width (the multiplexers) is followed
// instead: the rows are laid out as it lays them out, its answer to where the
// cursor stands tells where they now stand, and only what was not yet sent is
// drawn again, unless the answer shows the lines laid out otherwise. Before
// the first clear nothing is the program's, and a resize draws nothing. A
// storm of sizes is followed once, when it is over. All this is noticed in
// followTheWindow() and flush(); the terminal keyboard's wait calls flush, so the
// redraw, the line being typed included, also happens while a key is awaited.
//
// On destruction the batch is flushed and the screen given back: scroll
// region reset, key line cleared, cursor shown at the start of the row below
// the text, its shape given back if the program set one. The screen is not
// cleared.
class TerminalScreen final {
 public:
  TerminalScreen(int fd, FamilyTraits traits, GlyphEncoding encoding);
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Asks the terminal for the cursor style the user has, so that it can be
  // given back at the end; only when the keyboard is that terminal too, and
  // only of a family that answers.
  void askCursorStyle();

  // Where the terminal's cursor stood as the program began, as it reported
  // it: the first clear pushes into the history only the rows in use, those
  // above the cursor and its own when text stands before it. Text left on
  // the last row, outside the text area, is first brought into it: the
  // screen moves up a row. Without a report every text row goes. Given
  // while the window changes size, a report may be of either size: the
  // size it ends with is awaited, and the cursor asked for again there
  // (give the question first).
  void startAt(int row, int column);

  // How to ask the terminal where its cursor stands (the keyboard hears the
  // answer); given only for a terminal that answers. After a resize the
  // answer tells where the rows the terminal laid out again now stand, and
  // whether it brought rows of its own back onto the top of the window
  // (those are left as they are, and the program's own rows stand below).
  // The question is the bytes to write, which ask for one report: also
  // where a cursor sent to the far corner stops, which tells the size the
  // terminal's screen has.
  using CursorQuestion = std::function<std::optional<CursorReport>(std::string_view question)>;
  void setCursorQuestion(CursorQuestion ask) { askCursor_ = std::move(ask); }

  // Rows and columns count from 1; the text area is rows 1 to rows - 1, the
  // last row holds the function-key line.
  //
  // Follows what befell the window since last asked (see catchUp); the one
  // call here that may wait. size and takeTextMove only tell what came of it.
  void followTheWindow() { catchUp(); }
  ScreenSize size() const { return size_; }
  // How the text moved since last asked: a window that lost rows shows the
  // rows nearer the text, and shows the top rows again when it grows back.
  TextMove takeTextMove() { return std::exchange(moved_, {}); }

  void put(int row, int column, std::string_view text);
  void scrollTextArea();  // up by one row; the last row stays
  // Rows the text area scrolled off its top while the window was too
  // narrow for them, and kept out of the terminal's history, come back:
  // every row moves down as many, at most `rows`, the blank rows at the
  // bottom making room. Returns how many came back.
  int scrollTextAreaBack(int rows);
  void clearTextArea();
  // From the column to the end of the row, also what lies beyond the
  // window's right edge.
  void clearRow(int row, int fromColumn);
  void showKeyLine(std::string_view text);  // on the last row
  void hideKeyLine();

  // Where the cursor stands, shown, once the output has left; hidden, it
  // need not be shown.
  void showCursor(int row, int column, bool insertShape);
  void hideCursor();
  void bell();
  void flush();

 private:
  enum class Shape { kUnknown, kBlock, kUnderline };

  OutputSink out_;
  FamilyTraits traits_;
  GlyphEncoding encoding_;
  ScreenSize size_;
  int windowRows_;            // as many as size_, or 1 in a window one row high
  ScreenRows rows_;           // the text area
  int rowsShownBefore_ = -1;  // rows the terminal showed before the program,
                              // -1 for not known; 0 after the first clear
  std::string keyLine_;
  bool keyLineShown_ = false;
  TextMove moved_;
  CursorPlace at_;    // the terminal's cursor, once the batch is out
  CursorPlace sent_;  // the terminal's cursor as of what has been sent
  CursorQuestion askCursor_;
  bool cursorVisible_ = true;  // as of the last flush
  bool rowsKnown_ = true;      // the terminal shows the rows as the program has them
  // What the batch not yet sent changes: rows of the text area, or more
  // (scrolling, clearing, the last row), and the rows to draw again.
  std::vector<int> unsentRows_;
  bool unsentMoves_ = false;
  std::vector<int> rowsToDraw_;
  std::optional<ScreenRows> shownBefore_;  // the rows as drawn again, until written
  std::vector<int> rowsChanged_;           // written since
  bool cursorWanted_ = false;
  CursorPlace wanted_;
  bool batchManyRows_ = false;  // the batch writes on more than two rows
  int batchRowChanges_ = 0;     // times the batch went on to another row
  int batchRow_ = 0;            // the row the batch writes on, 0 for none yet
  Shape shape_ = Shape::kUnknown;
  Shape wantedShape_ = Shape::kUnderline;
  int textRow_ = 1;  // where the text stands, as given to noteTextPosition
  int textColumn_ = 1;

  // True when the screen was drawn again.
  bool catchUp();
  // What a drawing again left on the rows that changed since, only where
  // their cells differ (see catchUp).
  void drawTheCellsThatChanged();
  // How the window changed, once it keeps one size: a window back at the
  // size the program knows needs nothing drawn, unless it went through
  // another.
  struct WindowChange {
    ScreenSize size;        // the size it keeps
    bool sizeLeft = false;  // it left the size the program knows, on the way or for good
  };
  WindowChange waitForTheStormToEnd();
  // Whether the terminal's screen has `size`, as far as it says.
  bool laysItsScreenOutAt(ScreenSize size);
  // Everything again, or with `rowsShown` (the terminal shows the text
  // area's rows as the program has them) only the rows to draw again and
  // the key line.
  void redraw(bool rowsShown);
  void noteText(int row, int column);
  // The rows in use above the terminal's cursor at `row` and `column`.
  void noteRowsInUse(int row, int column);
  // Returns how far the rows moved (up is negative).
  int resizeRows(ScreenSize now);
  // A terminal that keeps its lines as they stand may take rows back from
  // its history onto the top of a window that grows, more than the program
  // brought back: where its cursor now stands, below `expectedRow`, tells
  // how many, and the program's rows stand below them.
  void followTheCursor(int expectedRow);
  // Where the terminal put its cursor's row on the last row, below the text
  // area, the screen moves up to bring it in: true when it did, the cursor
  // then in column 1 of the text area's last row.
  bool bringIntoTheTextArea(int& cursorRow);
  void resizeBeforeTheFirstClear(ScreenSize now);
  // Whether the window has changed size, or is changing it, since the
  // program last knew: then it follows the size the window ends with.
  bool followAResizeBeforeTheFirstClear();
  // True when the terminal said where its cursor stands, and so where the
  // rows stand: it shows them as they are.
  bool followTheTerminalsLines(ScreenSize now);
  // The steps of following the terminal's lines, on what was found so far.
  struct Following;
  void askWhereTheCursorWent(Following& f, ScreenSize& now);
  TextPlace whereTheCursorWent(const Following& f, const ScreenRows::Rewrap& rows) const;
  int cursorRowLaidOut(const Following& f) const;
  // Where the terminal's cursor shows that it cut the cursor's line, or ran
  // blank rows on into it.
  void followALineCutOrRunOn(Following& f, ScreenSize now);
  // The window's top at row `top` of the rows laid out.
  void placeTheRowsLaidOut(Following& f, int top);
  void shiftRows(int moved);
  void moveText(TextMove move);
  void flushIfLarge();
  void noteSent();
  void noteUnsent(int row);
  // A row, or the key line, from its first column: its text, the rest of
  // the row erased.
  void drawRow(int row);
  void drawKeyLine();
  // Whether erasing a row from its start would leave it running on into
  // the next: so the terminal has it, where erasing ends no line.
  bool erasingLeavesTheLine(int row) const;
  // The row erased from its first column, the cursor there; a row that
  // would still run on is replaced by a fresh blank one.
  void eraseFromTheRowsStart(int row);
  // Every row of the text area from `fromRow` down replaced by a fresh
  // blank one, if erasing would leave one of them running on.
  void replaceTheRowsThatRunOn(int fromRow);
  // Whether a row leaving the top would go into the history cut: where the
  // terminal does not lay its lines out again, while a row is wider than
  // the window.
  bool historyWouldCutRows() const;
  // The text area up by one row, the top row kept out of the history.
  void scrollPastTheHistory();
  // The rows kept out of the history, if any, go into it, through the top
  // row, and the text area is drawn again.
  void sendTheKeptRowsToTheHistory();
  void setScrollRegionKeepingTheCursor();
  // The whole screen up by `rows`, the top rows going into the history;
  // the scroll region is set again after.
  void moveTheScreenUp(int rows);
  void moveTo(int row, int column);
  void noteRowChanged();
  void writeText(std::string_view text);
  // Rows `top` to the last text row.
  void setScrollRegion(int top = 1);
  void lineFeedsAtTheBottom(int count);
  void eraseToEnd();
  void settleCursor();
  // The cursor shape wanted, where the terminal has shapes.
  void sendTheWantedShape();
  int textRows() const { return size_.rows - 1; }
  bool keyLineFits() const { return windowRows_ >= size_.rows; }
};

}  // namespace brasswick
