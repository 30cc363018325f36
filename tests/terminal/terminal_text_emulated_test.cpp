// Where the terminal text puts its lines and the line being typed, read as
// a terminal shows them, as the window changes size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raw_window.h"
#include "terminal/terminal_text.h"

namespace brasswick {
namespace {

using support::RawWindow;

// The text written to a window of the xterm family (it lays no line out
// again), the line being typed behind a prompt.
struct Typing {
  explicit Typing(int columns = 80, int rows = 25)
      : window(columns, rows), text(window.pty.slave, traitsOf(TerminalFamily::kXterm), {}) {
    text.clearTextArea();
  }
  void lines(const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
      text.write(row);
      text.endLine();
    }
  }
  void prompt(const std::string& prompt) {
    text.write(prompt);
    text.beginEntry();
  }
  void type(const std::string& more) {
    const std::size_t before = typed.size();
    typed += more;
    text.drawEntry(typed, before, before);
  }
  void resize(int columns, int rows) {
    window.resize(columns, rows);
    text.followTheWindow();
  }
  std::vector<std::string> shown() {
    text.flush();
    window.shown();
    return window.terminal.rows();
  }
  RawWindow window;
  TerminalText text;
  std::string typed;
};

TEST(TerminalText, ALineTypedWhileTheWindowShrinksStaysWithinIt) {
  Typing t;
  for (int i = 0; i < 20; ++i) t.lines({"row " + std::to_string(i)});
  t.prompt(std::string(70, '.'));
  t.type("abcdefghij");
  t.resize(20, 5);
  t.type("klmnopqrstuvwxyz0123456789");
  std::string shown;
  for (const std::string& row : t.shown()) shown += row;
  EXPECT_NE(shown.find("z0123456789"), std::string::npos) << shown;
  t.text.endEntry();
  t.text.endLine();
  t.lines({"after"});
  std::vector<std::string> rows = t.shown();
  EXPECT_EQ(rows[2], "after");
  EXPECT_EQ(rows[3], "");
}

// A line taller than the window scrolls the rows above its prompt away, but
// never the prompt, a text area of one row included: the rows of the line
// below the window are not shown, and the cursor stays on the screen.
TEST(TerminalText, ALineTallerThanTheWindowKeepsItsPrompt) {
  for (int rows : {5, 2}) {
    Typing t(20, rows);
    t.lines({"above"});
    t.prompt("PROMPT? ");
    t.type(std::string(100, 'x'));
    t.text.showCursor(100, false);
    std::vector<std::string> shown = t.shown();
    EXPECT_EQ(shown[0], "PROMPT? " + std::string(12, 'x')) << rows;
    if (rows == 5) {
      EXPECT_EQ(shown[3], std::string(20, 'x'));
    }
    EXPECT_EQ(t.window.terminal.cursorRow(), rows - 1) << "behind the last row shown";
    EXPECT_EQ(t.window.terminal.cursorColumn(), 20);
    t.text.showCursor(0, false);
    t.shown();
    EXPECT_EQ(t.window.terminal.cursorRow(), 1) << "at Home";
    EXPECT_EQ(t.window.terminal.cursorColumn(), 9);
  }
}

// Narrowed below its prompt, a line with nothing typed yet pushes no row
// away; typing makes room for it below the prompt.
TEST(TerminalText, AnEmptyLineBelowAPromptTooWideForTheWindowWaitsForTyping) {
  for (std::string typed : {"", "7"}) {
    Typing t(80, 5);
    t.lines({"one", "two", "three"});
    t.prompt("PRESS ENTER TO CONTINUE ? ");
    t.resize(20, 5);
    if (!typed.empty()) t.type(typed);
    std::vector<std::string> shown = t.shown();
    const std::vector<std::string> top = {"one", "two", "three", "PRESS ENTER TO CONTI"};
    const std::vector<std::string> room = {"two", "three", "PRESS ENTER TO CONTI", "7"};
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              typed.empty() ? top : room);
  }
}

// Widened, a line takes fewer rows, and the rows a narrow window pushed off
// the top without letting its history cut them come back into them: the
// line stands below them again, and the history holds none of them.
TEST(TerminalText, RowsPushedOffANarrowWindowComeBackAboveTheLineWhenItWidens) {
  Typing t(80, 8);
  const std::vector<std::string> above = {"first", "second", "a row wider than twenty columns"};
  t.lines(above);
  t.shown();
  const std::size_t history = t.window.terminal.history().size();
  t.resize(20, 8);
  t.prompt("PROMPT? ");
  t.type(std::string(120, 'x'));  // seven rows at 20 columns, two at 80
  t.shown();
  t.resize(80, 8);
  t.type("y");
  std::vector<std::string> expected = above;
  expected.push_back("PROMPT? " + std::string(72, 'x'));
  expected.push_back(std::string(48, 'x') + "y");
  expected.resize(8);
  EXPECT_EQ(t.shown(), expected);
  EXPECT_EQ(t.window.terminal.history().size(), history);
}

}  // namespace
}  // namespace brasswick
