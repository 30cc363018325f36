// What the terminal screen draws, read as a terminal shows it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "emulated_terminal.h"
#include "fd_test_util.h"
#include "raw_window.h"
#include "terminal/escape_sequences.h"
#include "terminal/signals.h"
#include "terminal/terminal_screen.h"
#include "tmux_pane.h"

namespace brasswick {
namespace {

using support::drain;
using support::EmulatedTerminal;
using support::Pipe;
using support::RawWindow;

std::vector<std::string> blankRows(int count) { return std::vector<std::string>(count); }

// After a stop, whatever the shell drew meanwhile, the screen shows again
// every row it holds (what was still batched included), the key line, and
// the cursor where it was wanted.
TEST(TerminalScreenEmulated, DrawsItselfAgainAfterTheProcessWentOn) {
  installSignalHandlers();
  Pipe out;
  EmulatedTerminal terminal(80, 25);
  TerminalScreen screen(out.write, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  screen.put(2, 3, "hello");
  screen.showKeyLine("keys");
  screen.showCursor(2, 8, false);
  screen.flush();
  terminal.feed(out.drain());
  screen.put(4, 1, "batched");  // still batched when the stop came
  terminal.feed("\x1b[r\x1b[H\x1b[2Jjobs\r\n[1]+ Stopped\r\n$ fg\r\n");
  std::raise(SIGCONT);
  screen.flush();
  std::string redrawn = out.drain();
  terminal.feed(redrawn);

  std::vector<std::string> expected = blankRows(25);
  expected[1] = "  hello";
  expected[3] = "batched";
  expected[24] = "keys";
  EXPECT_EQ(terminal.rows(), expected);
  EXPECT_EQ(terminal.cursorRow(), 2);
  EXPECT_EQ(terminal.cursorColumn(), 8);
  EXPECT_TRUE(terminal.cursorVisible());
  // The scroll region is set again: a line feed on row 24 keeps the key line.
  terminal.feed("\x1b[24H\n");
  EXPECT_EQ(terminal.row(25), "keys");
  EXPECT_EQ(terminal.row(1), "  hello");

  screen.flush();
  EXPECT_EQ(out.drain(), "");
}

// A window too short for the text's row pushes the rows above off its
// top; grown again, it shows them back in their places.
TEST(TerminalScreenEmulated, ShorterWindowKeepsTheTextRowAndGivesTheTopBack) {
  RawWindow window;
  ASSERT_GE(window.pty.slave, 0);
  TerminalScreen screen(window.pty.slave, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  screen.setCursorQuestion(window.answers());
  screen.clearTextArea();  // as the program begins
  screen.put(3, 1, "row three");
  screen.put(19, 1, "row nineteen");
  screen.put(20, 1, "row twenty, which is longer than forty columns");
  screen.showCursor(20, 47, true);
  screen.flush();
  window.shown();

  window.resize(40, 10);
  // Asked before it follows the window, the screen tells what it had and
  // writes nothing.
  EXPECT_EQ(screen.size().columns, 80);
  EXPECT_FALSE(screen.takeTextMove());
  EXPECT_EQ(drain(window.pty.master), "");
  screen.followTheWindow();
  EXPECT_EQ(screen.size().columns, 40);
  EXPECT_EQ(screen.size().rows, 10);
  TextMove moved = screen.takeTextMove();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved({20, 5}).row, 9);
  screen.flush();
  std::string redrawn = window.shown();
  EXPECT_EQ(redrawn.find(" q"), std::string::npos) << "the shape has not changed";
  EXPECT_EQ(window.terminal.cursorRow(), 9);
  EXPECT_EQ(window.terminal.cursorColumn(), 40);
  std::vector<std::string> narrow = blankRows(10);
  narrow[7] = "row nineteen";
  narrow[8] = "row twenty, which is longer than forty c";
  EXPECT_EQ(window.terminal.rows(), narrow);

  window.resize(80, 25);
  screen.followTheWindow();
  moved = screen.takeTextMove();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved({9, 5}).row, 20);
  screen.flush();
  window.shown();
  std::vector<std::string> wide = blankRows(25);
  wide[2] = "row three";
  wide[18] = "row nineteen";
  wide[19] = "row twenty, which is longer than forty columns";
  EXPECT_EQ(window.terminal.rows(), wide);
}

// A window whose screen, of the xterm family or another, shows one row of
// text, on row 3, the cursor behind it.
struct WindowWithARow {
  explicit WindowWithARow(std::string_view text, TerminalFamily family = TerminalFamily::kXterm)
      : screen(window.pty.slave, traitsOf(family), GlyphEncoding()) {
    screen.clearTextArea();
    screen.put(3, 1, text);
    screen.showCursor(3, static_cast<int>(text.size()) + 1, false);
    screen.flush();
    window.shown();
  }
  // The cursor shown at a place: what the screen wrote, shown on the
  // terminal.
  std::string showCursor(int row, int column) {
    screen.showCursor(row, column, false);
    screen.flush();
    return window.shown();
  }
  // The window takes the size and the screen follows it: what it wrote,
  // shown on the terminal.
  std::string resize(int columns, int rows) {
    window.resize(columns, rows);
    screen.flush();
    return window.shown();
  }
  RawWindow window;
  TerminalScreen screen;
};

// A storm of sizes that ends at the size it began with, too fast for the
// program to follow each: the screen is drawn once, when it is over, whole
// again after the terminal cut it.
TEST(TerminalScreenEmulated, AStormOfSizesIsDrawnOnceWhenItIsOver) {
  WindowWithARow shown("row three, which is longer than ten columns");
  RawWindow& window = shown.window;
  ASSERT_GE(window.pty.slave, 0);
  window.resize(10, 3);
  std::thread storm([&window] {
    for (auto [columns, rows] : {std::pair{300, 100}, {1, 1}, {80, 25}}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      window.resize(columns, rows);
    }
  });
  shown.screen.flush();
  storm.join();
  std::string written = window.shown();
  // Drawn for no size but the last: its scroll region once, no other.
  const std::string region = "\x1b[1;24r";
  EXPECT_NE(written.find(region), std::string::npos) << written;
  EXPECT_EQ(written.find(region), written.rfind(region)) << written;
  for (const char* other : {"\x1b[1;2r", "\x1b[1;99r"})
    EXPECT_EQ(written.find(other), std::string::npos) << written;
  std::vector<std::string> expected = blankRows(25);
  expected[2] = "row three, which is longer than ten columns";
  EXPECT_EQ(window.terminal.rows(), expected);
}

// A multiplexer lays its screen out for a new size before it tells the
// program: a size told while the terminal's screen already has the next is
// not drawn for, and the next is awaited.
TEST(TerminalScreenEmulated, DrawsForTheSizeTheTerminalsScreenHas) {
  WindowWithARow shown("row three", TerminalFamily::kTmux);
  RawWindow& window = shown.window;
  TerminalScreen& screen = shown.screen;
  ASSERT_GE(window.pty.slave, 0);
  // The terminal's screen is 30 by 10 already, the window told 60 by 20;
  // it is told 30 by 10 once the screen has asked the terminal its size.
  window.terminal.resize(30, 10);
  bool toldTheSizeItHas = false;
  screen.setCursorQuestion([&, terminalAnswers = window.answers()](std::string_view question) {
    if (question == escape::kAskScreenSize && !std::exchange(toldTheSizeItHas, true)) {
      support::setWindow(window.pty.master, 30, 10);
      std::raise(SIGWINCH);
    }
    return terminalAnswers(question);
  });
  support::setWindow(window.pty.master, 60, 20);
  std::raise(SIGWINCH);
  screen.flush();
  EXPECT_EQ(screen.size().columns, 30);
  EXPECT_EQ(screen.size().rows, 10);
  std::string written = window.shown();
  EXPECT_EQ(written.find("\x1b[1;19r"), std::string::npos) << written;
  EXPECT_NE(written.find("\x1b[1;9r"), std::string::npos) << written;
  EXPECT_EQ(window.terminal.row(3), "row three");
}

// Inside a terminal that lays its lines out again, what is written again
// after a resize goes out only where its cells change, so that the lines
// the terminal laid out stay as they are.
TEST(TerminalScreenEmulated, AfterAResizeOnlyTheCellsThatChangeAreWritten) {
  WindowWithARow shown("unchanged and changed", TerminalFamily::kTmux);
  RawWindow& window = shown.window;
  TerminalScreen& screen = shown.screen;
  ASSERT_GE(window.pty.slave, 0);
  screen.setCursorQuestion(window.answers());
  window.resize(60, 20);
  screen.followTheWindow();
  EXPECT_EQ(screen.size().columns, 60);
  screen.clearRow(3, 1);
  screen.put(3, 1, "unchanged and CHANGED");
  screen.showCursor(3, 22, false);
  screen.flush();
  std::string written = window.shown();
  EXPECT_EQ(written.find("unchanged"), std::string::npos) << written;
  EXPECT_NE(written.find("CHANGED"), std::string::npos) << written;
  EXPECT_EQ(window.terminal.row(3), "unchanged and CHANGED");
}

// A cursor on the blank row below a line stands on a line of its own in
// GNU screen, which has the line above end with its text: laid out again,
// that line takes the rows its text needs, not those of its blanks.
TEST(TerminalScreenEmulated, TheLineAboveACursorOnItsOwnRowTakesTheRowsOfItsText) {
  WindowWithARow shown("ENTER ANGLE (DEG)  [ 30 ] ? 12", TerminalFamily::kScreen);
  ASSERT_GE(shown.window.pty.slave, 0);
  shown.showCursor(4, 1);
  // No row is wider than the window: any terminal answers as this one.
  shown.screen.setCursorQuestion(shown.window.answers());
  std::string written = shown.resize(50, 25);
  EXPECT_EQ(shown.window.terminal.row(2), "") << written;
  EXPECT_EQ(shown.window.terminal.row(3), "ENTER ANGLE (DEG)  [ 30 ] ? 12") << written;
}

// GNU screen lays its lines out again by rules of its own, which libvterm
// (it lays no line out again) does not follow, and which a pane of real GNU
// screen shows only after sizes the program never drew for: erasing a row
// ends no line, its cursor may stand in another column than its text gives,
// and its rows laid out again stay one line only while their cells stand.
// The tests below stand for those: the screen's questions get the answers
// GNU screen gives there, written out for each case, where its cursor
// stands and where a cursor sent to the far corner stops.
void answerAsGnuScreen(TerminalScreen& screen, CursorReport cursor, CursorReport corner) {
  screen.setCursorQuestion([cursor, corner](std::string_view question) {
    return std::optional<CursorReport>(question == escape::kAskScreenSize ? corner : cursor);
  });
}

// A row laid out again 10 columns wide from "a row longer than ten
// columns", on row 3 at 80, the rows above it kept: GNU screen says its
// cursor, behind the text, now stands on row 5 at `column`.
struct NarrowedRow {
  explicit NarrowedRow(int column)
      : shown("a row longer than ten columns", TerminalFamily::kScreen) {
    answerAsGnuScreen(shown.screen, {5, column}, {25, 10});
    shown.window.resize(10, 25);
    shown.screen.flush();
  }
  WindowWithARow shown;
};

// Erasing a row from its start ends no line in GNU screen: a row that runs
// on into the next is replaced by a fresh one instead.
TEST(TerminalScreenEmulated, ARowThatRunsOnIsReplacedWhereErasingEndsNoLine) {
  NarrowedRow narrowed(10);
  WindowWithARow& shown = narrowed.shown;
  ASSERT_GE(shown.window.pty.slave, 0);
  shown.window.shown();
  shown.screen.clearRow(4, 1);
  shown.screen.flush();
  std::string written = shown.window.shown();
  EXPECT_NE(written.find("\x1b[M\x1b[L"), std::string::npos) << written;
}

// GNU screen's cursor goes with its text: standing in another column than
// the text gives, it shows the line laid out otherwise than the program has
// it, and the screen is drawn again in full. The line's rows are written on
// from one into the next, where the terminal wraps, so that it has them
// run on as one line.
TEST(TerminalScreenEmulated, ACursorInAnotherColumnThanExpectedHasTheScreenDrawnAgain) {
  const struct {
    int column;
    bool drawnAgain;
  } cases[] = {{10, false}, {3, true}};
  for (const auto& c : cases) {
    NarrowedRow narrowed(c.column);
    ASSERT_GE(narrowed.shown.window.pty.slave, 0);
    std::string written = narrowed.shown.window.shown();
    EXPECT_EQ(written.find("a row longer than ten columns") != std::string::npos, c.drawnAgain)
        << c.column << ": " << written;
    if (c.drawnAgain) {
      EXPECT_EQ(narrowed.shown.window.terminal.row(4), "er than te") << written;
    }
  }
}

// A line laid out again after a resize, the text area scrolled to make room
// for it, is written only where its cells changed: the rows the terminal
// laid out keep their cells and stay one line, none of them replaced.
TEST(TerminalScreenEmulated, ScrollingKeepsTheRowsLaidOutAgainAsTheyStand) {
  WindowWithARow shown("a row of exactly thirty cells!", TerminalFamily::kScreen);
  ASSERT_GE(shown.window.pty.slave, 0);
  answerAsGnuScreen(shown.screen, {6, 1}, {25, 10});
  shown.resize(10, 25);
  // As the line being typed is laid out again: its rows cleared, the text
  // area scrolled, its rows written a row higher.
  for (int row = 4; row <= 6; ++row) shown.screen.clearRow(row, 1);
  shown.screen.scrollTextArea();
  shown.screen.put(3, 1, "xactly thi");
  shown.screen.put(4, 1, "rty cells!");
  shown.screen.put(5, 1, "more");
  std::string written = shown.showCursor(5, 5);
  EXPECT_NE(written.find('\n'), std::string::npos) << written;
  EXPECT_EQ(written.find("\x1b[M"), std::string::npos) << written;
  EXPECT_EQ(written.find("thi"), std::string::npos) << written;
  EXPECT_NE(written.find("more"), std::string::npos) << written;
}

// The window changed size before the program showed anything: what the
// shell left stays as the terminal laid it out, nothing is drawn over it.
TEST(TerminalScreenEmulated, AResizeBeforeTheFirstClearLeavesTheShellsRows) {
  RawWindow window;
  ASSERT_GE(window.pty.slave, 0);
  window.terminal.feed("$ seq 1 2\r\n1\r\n2\r\n");
  TerminalScreen screen(window.pty.slave, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  screen.startAt(4, 1);
  screen.flush();
  window.shown();

  window.resize(80, 20);
  screen.flush();
  std::string written = window.shown();
  EXPECT_EQ(written.find("\x1b[J"), std::string::npos) << written;
  EXPECT_EQ(written.find("\x1b[K"), std::string::npos) << written;
  std::vector<std::string> expected = blankRows(20);
  expected[0] = "$ seq 1 2";
  expected[1] = "1";
  expected[2] = "2";
  EXPECT_EQ(window.terminal.rows(), expected);
}

// The window changes size while the program asks where the cursor stands
// at start-up, the shell's last line left on the last row without its end:
// the answer comes at the new size, and the first clear still pushes every
// row of the shell's into the history, in order, the banner below them.
TEST(TerminalScreenEmulated, AResizeDuringTheStartUpQuestionKeepsTheShellsRows) {
  for (int rowsAfter : {24, 26}) {
    RawWindow window;
    ASSERT_GE(window.pty.slave, 0);
    std::vector<std::string> shell;
    for (int n = 1; n <= 24; ++n) shell.push_back(std::to_string(n));
    for (const std::string& line : shell) window.terminal.feed(line + "\r\n");
    window.terminal.feed("PARTIAL");
    shell.push_back("PARTIAL");
    TerminalScreen screen(window.pty.slave, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
    screen.flush();
    window.shown();
    screen.setCursorQuestion(window.answers());
    window.resize(80, rowsAfter);
    std::optional<CursorReport> asked = window.answers()(escape::kAskCursorPosition);
    ASSERT_TRUE(asked);
    screen.startAt(asked->row, asked->column);
    screen.clearTextArea();
    screen.put(1, 1, "BANNER");
    screen.flush();
    window.shown();
    std::vector<std::string> kept = window.terminal.history();
    for (const std::string& row : window.terminal.rows()) kept.push_back(row);
    kept.erase(std::remove(kept.begin(), kept.end(), std::string()), kept.end());
    shell.push_back("BANNER");
    EXPECT_EQ(kept, shell) << rowsAfter << " rows";
  }
}

// Cleared, the text area's rows in use go into the history, in order, and
// the key line stays where it is.
TEST(TerminalScreenEmulated, ClearingScrollsTheRowsInUseIntoTheHistory) {
  Pipe out;
  EmulatedTerminal terminal(80, 25);
  TerminalScreen screen(out.write, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  screen.clearTextArea();  // what the terminal showed before is not known
  screen.flush();
  terminal.feed(out.drain());
  std::size_t before = terminal.history().size();
  screen.put(1, 1, "one");
  screen.put(3, 1, "three");
  screen.showKeyLine("keys");
  screen.clearTextArea();
  screen.flush();
  terminal.feed(out.drain());
  std::vector<std::string> pushed(terminal.history().begin() + static_cast<long>(before),
                                  terminal.history().end());
  EXPECT_EQ(pushed, (std::vector<std::string>{"one", "", "three"}));
  std::vector<std::string> expected = blankRows(25);
  expected[24] = "keys";
  EXPECT_EQ(terminal.rows(), expected);
}

// Straight in a terminal, a window of four columns with five rows of text
// (the first starts with a blank, and shows nothing in a single column):
// the text area scrolled three times at that width, as for a long line.
struct ScrolledWhileNarrow {
  ScrolledWhileNarrow() {
    screen.emplace(window.pty.slave, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
    screen->clearTextArea();
    for (int row = 1; row <= 5; ++row) screen->put(row, 1, text[static_cast<std::size_t>(row - 1)]);
    screen->flush();
    window.shown();
    historyBefore = window.terminal.history().size();
    window.resize(1, 25);
    screen->flush();
    window.resize(4, 25);
    screen->flush();
    for (int i = 0; i < 3; ++i) screen->scrollTextArea();
    screen->flush();
    window.shown();
  }
  // The rows that went into the history since the text was written.
  std::vector<std::string> pushed() const {
    const std::vector<std::string>& all = window.terminal.history();
    return {all.begin() + static_cast<long>(historyBefore), all.end()};
  }
  std::vector<std::string> wideRows() const {
    std::vector<std::string> rows = blankRows(25);
    std::copy(text.begin(), text.end(), rows.begin());
    return rows;
  }
  const std::vector<std::string> text = {" banner row", "second row", "third row", "fourth row",
                                         "fifth row"};
  RawWindow window;
  std::optional<TerminalScreen> screen;
  std::size_t historyBefore = 0;
};

// Rows wider than the window leave its top without reaching the history,
// where the terminal would keep them cut; widened, the window shows them
// again in their places.
TEST(TerminalScreenEmulated, RowsScrolledOffANarrowWindowComeBackWhenItWidens) {
  ScrolledWhileNarrow narrow;
  EXPECT_EQ(narrow.pushed(), std::vector<std::string>{});
  std::vector<std::string> cut = blankRows(25);
  cut[0] = "four";
  cut[1] = "fift";
  EXPECT_EQ(narrow.window.terminal.rows(), cut);

  narrow.window.resize(80, 25);
  narrow.screen->flush();
  EXPECT_EQ(narrow.screen->scrollTextAreaBack(20), 3);
  narrow.screen->flush();
  narrow.window.shown();
  EXPECT_EQ(narrow.window.terminal.rows(), narrow.wideRows());
  EXPECT_EQ(narrow.pushed(), std::vector<std::string>{});
  EXPECT_EQ(narrow.screen->scrollTextAreaBack(20), 0) << "none is left above";
}

// Rows kept out of the history go into it whole, before those below them,
// when the window no longer cuts a row: as the text area scrolls, or is
// cleared.
TEST(TerminalScreenEmulated, RowsKeptOutOfTheHistoryGoIntoItInOrderOnceNoneIsCut) {
  for (bool cleared : {false, true}) {
    ScrolledWhileNarrow narrow;
    narrow.window.resize(80, 25);
    narrow.screen->flush();
    if (cleared) {
      narrow.screen->clearTextArea();
    } else {
      narrow.screen->scrollTextArea();
    }
    narrow.screen->flush();
    narrow.window.shown();
    std::vector<std::string> history(narrow.text.begin(), narrow.text.begin() + (cleared ? 5 : 4));
    EXPECT_EQ(narrow.pushed(), history) << cleared;
    std::vector<std::string> rows = blankRows(25);
    if (!cleared) rows[0] = "fifth row";
    EXPECT_EQ(narrow.window.terminal.rows(), rows) << cleared;
  }
}

// At the end, the rows kept out of the history go into it as the window
// shows them, the screen left as it stands.
TEST(TerminalScreenEmulated, RowsKeptOutOfTheHistoryGoIntoItAtTheEnd) {
  ScrolledWhileNarrow narrow;
  const std::vector<std::string> shown = narrow.window.terminal.rows();
  narrow.screen.reset();
  narrow.window.shown();
  EXPECT_EQ(narrow.pushed(), (std::vector<std::string>{" ban", "seco", "thir"}));
  EXPECT_EQ(narrow.window.terminal.rows(), shown);
}

// A pane of real tmux, or GNU screen running in one, whose screen shows one
// row of text, on row 3, the cursor behind it, and asks the multiplexer
// where its cursor stands.
struct PaneWithARow {
  PaneWithARow(std::string_view text, TerminalFamily family)
      : pane(80, 25, family == TerminalFamily::kScreen) {
    if (pane.fd() < 0) return;
    screen.emplace(pane.fd(), traitsOf(family), GlyphEncoding());
    screen->setCursorQuestion(pane.answers());
    screen->clearTextArea();
    screen->put(3, 1, text);
    showCursor({3, static_cast<int>(text.size()) + 1});
  }
  void showCursor(TextPlace at) {
    screen->showCursor(at.row, at.column, false);
    screen->flush();
  }
  // The multiplexer takes the size, and the screen follows it: how the
  // program has the text move.
  TextMove resize(int columns, int rows) {
    pane.resize(columns, rows);
    screen->flush();
    if (TextMove moved = screen->takeTextMove()) return moved;
    return [](TextPlace place) { return place; };
  }
  // The rows shown from `first` to `last`.
  std::vector<std::string> rows(int first, int last) {
    std::vector<std::string> all = pane.rows();
    if (first < 1 || last > static_cast<int>(all.size())) return all;
    return {all.begin() + first - 1, all.begin() + last};
  }
  support::TmuxPane pane;
  std::optional<TerminalScreen> screen;
};

const TerminalFamily kMultiplexers[] = {TerminalFamily::kTmux, TerminalFamily::kScreen};
const char* nameOf(TerminalFamily family) {
  return family == TerminalFamily::kTmux ? "tmux" : "GNU screen";
}

// The program has its text where the multiplexer has its cursor.
void expectTheCursorAt(support::TmuxPane& pane, TextPlace place) {
  CursorReport at = pane.cursor();
  EXPECT_EQ(at.row, place.row);
  EXPECT_EQ(at.column, place.column);
}

// Both move a cursor behind a line that fills its last row to the start of
// the row below. What is written there stays a line of its own in tmux; GNU
// screen keeps the cursor at its distance from its line's start, and what
// is written there runs on in the line, one again as the window widens.
TEST(TerminalScreenMultiplexed, WhatIsWrittenBelowALineThatFillsItsLastRow) {
  const struct {
    TerminalFamily family;
    std::vector<std::string> widened;  // the rows, the cursor's last
  } cases[] = {{TerminalFamily::kTmux, {"a row of exactly thirty cells!", "x"}},
               {TerminalFamily::kScreen, {"", "a row of exactly thirty cells!x"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(nameOf(c.family));
    PaneWithARow shown("a row of exactly thirty cells!", c.family);
    if (!shown.screen) GTEST_SKIP() << "tmux or GNU screen cannot be run";
    TextPlace behind = shown.resize(10, 25)({3, 31});
    expectTheCursorAt(shown.pane, behind);
    EXPECT_EQ(behind.column, 1);
    EXPECT_EQ(shown.rows(behind.row - 1, behind.row), (std::vector<std::string>{"rty cells!", ""}));
    shown.screen->put(behind.row, 1, "x");
    shown.showCursor({behind.row, 2});
    TextPlace after = shown.resize(80, 25)({behind.row, 2});
    expectTheCursorAt(shown.pane, after);
    EXPECT_EQ(shown.rows(after.row - 1, after.row), c.widened);
  }
}

// A window one row high shows one row of the line laid out: tmux its last,
// GNU screen the cursor's. The program has that row's start on the
// window's row.
TEST(TerminalScreenMultiplexed, AWindowOneRowHighShowsARowOfTheLine) {
  const struct {
    TerminalFamily family;
    const char* shown;
    TextPlace start;  // of the row shown, in the line at 80 columns
  } cases[] = {{TerminalFamily::kTmux, " ten a row", {3, 31}},
               {TerminalFamily::kScreen, "a row of f", {3, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(nameOf(c.family));
    PaneWithARow shown("a row of forty cells, shown at ten a row", c.family);
    if (!shown.screen) GTEST_SKIP() << "tmux or GNU screen cannot be run";
    shown.showCursor({3, 5});
    TextPlace start = shown.resize(10, 1)(c.start);
    EXPECT_EQ(shown.pane.rows(), std::vector<std::string>{c.shown});
    EXPECT_EQ(start.row, 1);
    EXPECT_EQ(start.column, 1);
  }
}

// Erased from its first column, a row of a line laid out again ends the
// line there (tmux), or is replaced by a fresh one where erasing ends no
// line (GNU screen): the rows above and below stay apart as the window
// widens again, where the program has them.
TEST(TerminalScreenMultiplexed, ARowErasedInsideALineSplitsIt) {
  for (TerminalFamily family : kMultiplexers) {
    SCOPED_TRACE(nameOf(family));
    PaneWithARow shown("a row longer than ten columns", family);
    if (!shown.screen) GTEST_SKIP() << "tmux or GNU screen cannot be run";
    TextMove narrowed = shown.resize(10, 25);
    const TextPlace first = narrowed({3, 1});
    const TextPlace second = narrowed({3, 11});
    const TextPlace third = narrowed({3, 21});
    EXPECT_EQ(shown.pane.row(second.row), "er than te");
    shown.screen->clearRow(second.row, 1);
    shown.screen->flush();
    TextMove widened = shown.resize(80, 25);
    EXPECT_EQ(shown.pane.row(widened(first).row), "a row long");
    EXPECT_EQ(shown.pane.row(widened(third).row), "n columns");
  }
}

}  // namespace
}  // namespace brasswick
