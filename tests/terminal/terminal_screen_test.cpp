/*
 * Checks the bytes a TerminalScreen sends by letting it write into a pipe and comparing what comes
 * out with the escape sequences expected. ScreenOverPipe discards what taking the screen sends; a
 * test then calls operations and reads their output with written(), or destroys the screen with
 * givenBack() and reads what that sends. The table tests build a fresh screen for each case, so no
 * case sees another's cursor or text. Signal handlers and the noted cursor style live outside the
 * screen and outlast it.
 */
#include "terminal/terminal_screen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "fd_test_util.h"
#include "terminal/signals.h"
#include "terminal/terminal_restore.h"

namespace brasswick {
namespace {

using support::Pipe;

// A terminal screen writing into a pipe, which has no size: 80 by 25.
struct ScreenOverPipe {
  // Declared before the screen so that it is destroyed after it: the screen still writes its
  // closing sequences while being destroyed.
  Pipe out;
  std::unique_ptr<TerminalScreen> screen;

  explicit ScreenOverPipe(CursorShapes shapes = CursorShapes::kDecscusr)
      : screen(std::make_unique<TerminalScreen>(out.write, FamilyTraits{shapes}, GlyphEncoding())) {
    // Drops the sequences for taking the screen, so that the first written() returns the bytes of
    // the test's own operations.
    screen->flush();
    out.drain();
  }
  // Draining empties the pipe, so each call returns just the bytes sent since the one before.
  std::string written() {
    screen->flush();
    return out.drain();
  }
  // Leaves `screen` null: neither written() nor an operation may follow.
  std::string givenBack() {
    screen.reset();
    return out.drain();
  }
};

TEST(TerminalScreen, TakesTheScreenWithAScrollRegionAboveTheLastRow) {
  Pipe out;
  TerminalScreen screen(out.write, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  EXPECT_EQ(screen.size().columns, 80);
  EXPECT_EQ(screen.size().rows, 25);
  screen.flush();
  // Setting the scroll region moves the cursor home, hence the save (ESC 7) and restore (ESC 8)
  // around it. The literals are split because a hex escape would otherwise take in the digit after
  // it.
  EXPECT_EQ(out.drain(),
            "\x1b[?25l\x1b"
            "7\x1b[1;24r\x1b"
            "8");
}

TEST(TerminalScreen, WritesEachOperationAsItsSequence) {
  // The case passes 90 characters and expects 80, with no erase after them: the row is full, and
  // an erase at its end could take the last character.
  std::string fullKeyLine(80, 'k');
  const struct {
    const char* name;
    void (*operation)(TerminalScreen&);
    std::string bytes;
  } cases[] = {
      {"put", [](TerminalScreen& s) { s.put(3, 5, "Hi\x01\xF8"); },
       "\x1b[3;5HHi\xE2\x98\xBA\xC2\xB0"},
      {"put clipped at the right edge", [](TerminalScreen& s) { s.put(2, 79, "abcd"); },
       "\x1b[2;79Hab"},
      {"put off the screen",
       [](TerminalScreen& s) {
         // Row 26 and column 81 are each one past the 25 by 80 screen.
         s.put(26, 1, "x");
         s.put(1, 81, "x");
       },
       ""},
      {"scroll", [](TerminalScreen& s) { s.scrollTextArea(); }, "\x1b[24H\n"},
      {"clear row",
       [](TerminalScreen& s) {
         // Twenty characters leave the cursor at column 21, so clearing from column 10 starts with
         // a move 11 to the left.
         s.put(7, 1, std::string(20, 'x'));
         s.clearRow(7, 10);
       },
       "\x1b[7H" + std::string(20, 'x') + "\x1b[11D\x1b[K"},
      {"clear row of blanks", [](TerminalScreen& s) { s.clearRow(7, 10); }, ""},
      {"key line", [](TerminalScreen& s) { s.showKeyLine("F1 help"); }, "\x1b[25HF1 help\x1b[K"},
      {"full key line", [](TerminalScreen& s) { s.showKeyLine(std::string(90, 'k')); },
       "\x1b[25H" + fullKeyLine},
      {"hide key line", [](TerminalScreen& s) { s.hideKeyLine(); }, "\x1b[25H\x1b[2K"},
      {"bell", [](TerminalScreen& s) { s.bell(); }, "\a"},
      {"hidden cursor stays hidden", [](TerminalScreen& s) { s.hideCursor(); }, ""},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t;
    c.operation(*t.screen);
    EXPECT_EQ(t.written(), c.bytes) << c.name;
  }
}

// Scrolled out of the region's top, the rows go into the terminal's history;
// the last row stays.
TEST(TerminalScreen, ClearsTheTextAreaByScrollingItsWrittenRowsOut) {
  ScreenOverPipe t;
  t.screen->clearTextArea();  // what the terminal showed before is not known
  // All 24 rows of the text area count as written at first, so 24 line feeds go out from its last
  // row.
  EXPECT_EQ(t.written(), "\x1b[24H" + std::string(24, '\n'));
  t.screen->put(1, 1, "one");
  t.screen->put(3, 1, "three");
  t.written();
  t.screen->clearTextArea();
  // Rows 1 and 3 were written: the scroll reaches down to the lowest of them, blank row 2
  // included, which makes three line feeds.
  EXPECT_EQ(t.written(), "\x1b[24H\n\n\n");
  t.screen->clearTextArea();  // nothing written since
  EXPECT_EQ(t.written(), "");
}

TEST(TerminalScreen, CursorShapeFollowsTheInsertFlag) {
  const struct {
    CursorShapes shapes;
    const char* block;
    const char* underline;
  } cases[] = {
      {CursorShapes::kDecscusr, "\x1b[2 q", "\x1b[4 q"},
      {CursorShapes::kLinux, "\x1b[?8c", "\x1b[?2c"},
      {CursorShapes::kNone, "", ""},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t(c.shapes);
    t.screen->showCursor(5, 6, true);
    EXPECT_EQ(t.written(), std::string("\x1b[5;6H") + c.block + "\x1b[?25h");
    t.screen->showCursor(5, 7, true);
    // One column to the right on the same row takes a relative move; shape and visibility are
    // unchanged and not sent again.
    EXPECT_EQ(t.written(), "\x1b[C");
    t.screen->showCursor(5, 81, false);  // behind the last column
    // Column 81 is held at 80, so the move from column 7 is 73 columns.
    EXPECT_EQ(t.written(), std::string("\x1b[73C") + c.underline);
    t.screen->hideCursor();
    EXPECT_EQ(t.written(), "\x1b[?25l");
  }
}

TEST(TerminalScreen, GivesTheScreenBackBelowTheText) {
  const struct {
    const char* name;
    void (*operation)(TerminalScreen&);
    std::string reset;
  } cases[] = {
      {"text on a row", [](TerminalScreen& s) { s.put(10, 1, "text"); },
       "\x1b[r\x1b[11;1H\x1b[?25h"},
      {"cursor at a row's start", [](TerminalScreen& s) { s.showCursor(12, 1, false); },
       "\x1b[r\x1b[12;1H\x1b[?25h\x1b[0 q"},
      {"after a scroll",
       [](TerminalScreen& s) {
         // The scroll lifts the text to row 23, so the cursor is given back on row 24, not on row
         // 25 as it would be without the scroll.
         s.put(24, 1, "x");
         s.scrollTextArea();
       },
       "\x1b[r\x1b[24;1H\x1b[?25h"},
      {"text on the last text row", [](TerminalScreen& s) { s.put(24, 1, "x"); },
       "\x1b[r\x1b[25;1H\x1b[2K\x1b[?25h"},
      {"key line shown",
       [](TerminalScreen& s) {
         // The key line on row 25 is erased first; the cursor then goes to row 4, below the text
         // on row 3.
         s.showKeyLine("k");
         s.put(3, 1, "x");
       },
       "\x1b[r\x1b[25;1H\x1b[2K\x1b[4;1H\x1b[?25h"},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t;
    c.operation(*t.screen);
    // Discards the operation's own output, leaving only what destroying the screen sends.
    t.written();
    EXPECT_EQ(t.givenBack(), c.reset) << c.name;
  }
}

// The shape goes back only when the program set one: to the one the
// terminal reported, or to its default.
TEST(TerminalScreen, GivesTheCursorShapeBackOnlyWhenItSetOne) {
  {
    ScreenOverPipe t;
    t.screen->put(3, 1, "x");
    t.written();
    EXPECT_EQ(t.givenBack().find(" q"), std::string::npos);
  }
  {
    ScreenOverPipe t;
    t.screen->showCursor(3, 1, false);
    t.written();
    EXPECT_NE(t.givenBack().find("\x1b[0 q"), std::string::npos);
  }
  {
    ScreenOverPipe t;
    noteUserCursorStyle(5);  // a blinking bar, as the terminal reported it
    t.screen->showCursor(3, 1, true);
    t.written();
    std::string back = t.givenBack();
    // The noted style is not part of the screen, so it is set back to 0 before the check, for the
    // tests that expect the default.
    noteUserCursorStyle(0);
    EXPECT_NE(back.find("\x1b[5 q"), std::string::npos) << back;
  }
}

// The cursor is hidden only while text changes on more than two rows: a
// move alone, typing on one row, or a typed line redrawn over two rows
// shows no hide and show around it.
TEST(TerminalScreen, HidesTheCursorOnlyWhileMoreThanTwoRowsChange) {
  const struct {
    const char* name;
    void (*operation)(TerminalScreen&);
    bool hidden;
  } cases[] = {
      {"a move to another row", [](TerminalScreen& s) { s.showCursor(9, 3, false); }, false},
      {"text on the cursor's row",
       [](TerminalScreen& s) {
         s.put(5, 6, "abc");
         s.showCursor(5, 9, false);
       },
       false},
      {"text on another row, the cursor back",
       [](TerminalScreen& s) {
         s.put(12, 1, "abc");
         s.showCursor(5, 6, false);
       },
       false},
      {"text on two rows",
       [](TerminalScreen& s) {
         s.put(5, 6, "abc");
         s.put(6, 1, "def");
         s.showCursor(5, 6, false);
       },
       false},
      {"text on three rows",
       [](TerminalScreen& s) {
         s.put(5, 6, "abc");
         s.put(6, 1, "def");
         s.put(7, 1, "ghi");
         s.showCursor(7, 4, false);
       },
       true},
      {"a scroll", [](TerminalScreen& s) { s.scrollTextArea(); }, true},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t;
    // Each case starts with the cursor visible at row 5, column 6; with a hidden one there would
    // be nothing to hide.
    t.screen->showCursor(5, 6, false);
    t.written();
    c.operation(*t.screen);
    std::string bytes = t.written();
    bool hides = bytes.starts_with("\x1b[?25l") && bytes.ends_with("\x1b[?25h");
    EXPECT_EQ(hides, c.hidden) << c.name << ": " << testing::PrintToString(bytes);
    // A false `hides` would also result from a hide in the middle of the output, so the sequence's
    // common start must be absent altogether.
    if (!c.hidden) {
      EXPECT_EQ(bytes.find("\x1b[?25"), std::string::npos) << c.name;
    }
  }
}

// The window's size changed and changed back before the program looked:
// nothing to draw.
TEST(TerminalScreen, AResizeToTheSameSizeDrawsNothing) {
  // SIGWINCH is ignored by default; without the handler the test would pass without exercising
  // anything.
  installSignalHandlers();
  ScreenOverPipe t;
  t.screen->put(2, 1, "text");
  t.screen->showCursor(2, 5, false);
  t.written();
  // The handler has run when raise returns, so the flush in written() is the first to come after
  // the signal. The pipe still has no size, which again gives 80 by 25.
  std::raise(SIGWINCH);
  EXPECT_EQ(t.written(), "");
}

// The shape goes out again only after a stop, when the shell may have set
// its own.
TEST(TerminalScreen, SendsTheCursorShapeAgainOnlyAfterAStop) {
  installSignalHandlers();
  ScreenOverPipe t;
  t.screen->showCursor(2, 5, true);
  EXPECT_NE(t.written().find("\x1b[2 q"), std::string::npos);
  t.screen->showCursor(3, 5, true);
  EXPECT_EQ(t.written().find(" q"), std::string::npos);
  // Stands in for resuming after a stop; the process itself is not stopped. No showCursor follows:
  // the flush alone must send the shape again.
  std::raise(SIGCONT);
  EXPECT_NE(t.written().find("\x1b[2 q"), std::string::npos);
}

}  // namespace
}  // namespace brasswick
