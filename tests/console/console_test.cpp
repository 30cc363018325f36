#include "console/console.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "numeric/run_error.h"
#include "support/dialogue.h"

namespace brasswick {
namespace {

using support::Dialogue;

constexpr std::array<FieldKind, 1> kTextField{FieldKind::kTextField};
constexpr std::array<FieldKind, 1> kNumberField{FieldKind::kNumberField};

TEST(ConsoleTest, ItemThatDoesNotFitStartsOnTheNextRow) {
  Dialogue d;
  d.console.writeText(std::string(60, 'a'));
  d.console.writeText(std::string(30, 'b'));
  EXPECT_EQ(d.screen.row(1), std::string(60, 'a'));
  EXPECT_EQ(d.screen.row(2), std::string(30, 'b'));

  Dialogue atStart;
  atStart.console.writeText(std::string(100, 'c'));  // longer than a row: wraps
  EXPECT_EQ(atStart.screen.row(1), std::string(80, 'c'));
  EXPECT_EQ(atStart.screen.row(2), std::string(20, 'c'));
}

TEST(ConsoleTest, FullRowThenLineEndMovesDownOneRow) {
  Dialogue d;
  d.console.writeLine(std::string(80, 'x'));
  d.console.writeText("next");
  EXPECT_EQ(d.screen.row(2), "next");
  EXPECT_EQ(d.screen.row(3), "");
}

TEST(ConsoleTest, NumbersCarryASignPositionAndATrailingBlank) {
  Dialogue d;
  d.console.writeText("(");
  d.console.writeNumber(5);
  d.console.writeNumber(-2);
  d.console.writeText(")");
  EXPECT_EQ(d.screen.row(1), "( 5 -2 )");
}

TEST(ConsoleTest, ScrollingKeepsTheLastRowAndClearingLeavesIt) {
  Dialogue d;
  d.screen.put(25, 1, "last row");
  for (int i = 1; i <= 30; ++i) d.console.writeLine("line " + std::to_string(i));
  EXPECT_EQ(d.screen.row(1), "line 8");
  EXPECT_EQ(d.screen.row(23), "line 30");
  EXPECT_EQ(d.screen.row(24), "");
  EXPECT_EQ(d.screen.row(25), "last row");
  d.console.clearScreen();
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(d.screen.row(r), "") << r;
  EXPECT_EQ(d.screen.row(25), "last row");
  d.console.writeText("top");
  EXPECT_EQ(d.screen.row(1), "top");
}

TEST(ConsoleTest, RefusedLineShowsRedoFromStartBelowAnEmptyRow) {
  Dialogue d;
  d.keyboard.type("1,2\r");
  d.keyboard.type("ok\r");
  d.console.writeText("PROMPT");
  auto values = d.console.inputFields("", true, kTextField);
  EXPECT_EQ(std::get<std::string>(values[0]), "ok");
  EXPECT_EQ(d.screen.row(1), "PROMPT? 1,2");
  EXPECT_EQ(d.screen.row(2), "");
  EXPECT_EQ(d.screen.row(3), "Redo from start");
  EXPECT_EQ(d.screen.row(4), "? ok");
}

TEST(ConsoleTest, NumberFieldErrorShowsItsMessageBeforeRedo) {
  Dialogue d;
  d.keyboard.type("1e999\r");
  d.keyboard.type("12abc\r");
  d.keyboard.type(" 12 \r");
  auto values = d.console.inputFields("N ", true, kNumberField);
  EXPECT_EQ(std::get<double>(values[0]), 12);
  const std::vector<std::string> expected = {"N ? 1e999", "", "Overflow",        "Redo from start",
                                             "N ? 12abc", "", "Redo from start", "N ?  12"};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(d.screen.row(static_cast<int>(i) + 1), expected[i]) << i;
}

TEST(ConsoleTest, LineLongerThanARowWrapsAndEndsBelowIt) {
  Dialogue d;
  std::string typed(100, 'k');
  d.keyboard.type(typed + "\r");
  d.console.writeText("? ");
  auto values = d.console.inputFields("", false, kTextField);
  EXPECT_EQ(std::get<std::string>(values[0]), typed);
  EXPECT_EQ(d.screen.row(1), "? " + std::string(78, 'k'));
  EXPECT_EQ(d.screen.row(2), std::string(22, 'k'));
  d.console.writeText("after");
  EXPECT_EQ(d.screen.row(3), "after");
}

TEST(ConsoleTest, TheTwoHundredFiftySixthCharacterIsRefusedWithTheBell) {
  Dialogue d;
  d.keyboard.type(std::string(255, 'z'));
  d.keyboard.type("z\r");
  std::string line = d.console.editLine();
  EXPECT_EQ(line, std::string(255, 'z'));
  EXPECT_EQ(d.screen.bells(), 1);
}

TEST(ConsoleTest, ABurstThatWouldPassTheLimitIsCutAtTheRoomLeft) {
  Dialogue d;
  d.keyboard.type(std::string(250, 'a'));
  d.keyboard.type("bbbbbbbb\r");  // 258 in all
  EXPECT_EQ(d.console.editLine(), std::string(250, 'a') + "bbbbb");
  EXPECT_EQ(d.screen.bells(), 1);
}

// A paste arrives as one burst of type-ahead: all that fits is kept, one
// bell stands for the rest, and the keys after it work as ever.
TEST(ConsoleTest, APasteKeepsAllThatFitsWithOneBell) {
  const struct {
    std::size_t pasted;
    int bells;
  } cases[] = {{255, 0}, {256, 1}, {300, 1}, {1000, 1}};
  for (const auto& c : cases) {
    Dialogue d;
    std::string paste;
    for (std::size_t i = 0; i < c.pasted; ++i) paste += static_cast<char>('0' + i % 10);
    d.keyboard.type(paste);
    d.keyboard.type("\x08!\r");  // Backspace, and one character in its place
    std::string line = d.console.editLine();
    EXPECT_EQ(line, paste.substr(0, 254) + "!") << c.pasted;
    EXPECT_EQ(d.screen.bells(), c.bells) << c.pasted;
  }
}

TEST(ConsoleTest, EditingRedrawsTheShrunkenLine) {
  Dialogue d;
  d.keyboard.typeKeys({characterKey('a'), characterKey('b'), characterKey('c'),
                       scanKey(scan::kHome), scanKey(scan::kDelete), characterKey('\r')});
  EXPECT_EQ(d.console.editLine(), "bc");
  EXPECT_EQ(d.screen.row(1), "bc");
}

TEST(ConsoleTest, PollKeyNeverWaits) {
  Dialogue d;
  d.keyboard.type("x");  // arrives only when the program waits
  EXPECT_EQ(d.console.pollKey(), "");
  d.keyboard.typeAhead("y");
  d.keyboard.typeKeys({scanKey(scan::kUp)});
  EXPECT_EQ(d.console.pollKey(), "y");
  EXPECT_EQ(d.console.pollKey(), "");
}

TEST(ConsoleTest, BreakAndEndOfInput) {
  Dialogue typed;
  typed.keyboard.type("12\x03");
  EXPECT_THROW(typed.console.editLine(), BreakRequest);

  Dialogue recorded;
  recorded.keyboard.requestBreak();
  EXPECT_THROW(recorded.console.writeText("x"), BreakRequest);

  Dialogue ended;
  ended.keyboard.type("12");
  try {
    ended.console.editLine();
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code(), kInputPastEndOfFile);
  }
}

TEST(ConsoleTest, CtrlTShowsTheKeyLineAndClearingRedrawsIt) {
  Dialogue d;
  d.keyboard.typeKeys({characterKey('\x14'), characterKey('\r')});
  d.console.editLine();
  std::string keyLine = d.screen.row(25);
  EXPECT_FALSE(keyLine.empty());
  d.screen.clearRow(25, 1);
  d.console.clearScreen();
  EXPECT_EQ(d.screen.row(25), keyLine);
  d.keyboard.typeKeys({characterKey('\x14'), characterKey('\r')});
  d.console.editLine();
  EXPECT_EQ(d.screen.row(25), "");
}

// Notes how many cells writes the screen had seen at each wait for a key.
class CountingKeyboard : public ScriptedKeyboard {
 public:
  explicit CountingKeyboard(const MemoryScreen& screen) : screen_(screen) {}
  KeyRead readKey(bool wait) override {
    if (wait) putsAtWait.push_back(screen_.puts());
    return ScriptedKeyboard::readKey(wait);
  }
  std::vector<int> putsAtWait;

 private:
  const MemoryScreen& screen_;
};

// A key typed in the middle of a long line redraws the rows of the line from
// the cursor on, never the whole screen.
TEST(ConsoleTest, TypingInALongLineRedrawsOnlyItsRows) {
  MemoryScreen screen;
  CountingKeyboard keyboard(screen);
  Console console(screen, keyboard);
  keyboard.type(std::string(250, 'a'));
  std::vector<Key> moves = {scanKey(scan::kHome)};
  for (int i = 0; i < 100; ++i) moves.push_back(scanKey(scan::kRight));
  moves.push_back(scanKey(scan::kInsert));
  keyboard.typeKeys(moves);
  keyboard.type("b");
  keyboard.type("\r");
  console.writeText("? ");
  EXPECT_EQ(console.editLine(), std::string(100, 'a') + "b" + std::string(150, 'a'));
  ASSERT_EQ(keyboard.putsAtWait.size(), 4u);
  int putsForTheKey = keyboard.putsAtWait[3] - keyboard.putsAtWait[2];
  EXPECT_GE(putsForTheKey, 1);
  EXPECT_LE(putsForTheKey, 3);  // rows 2 to 4 of the line hold the cursor and the rest
}

// Resizes the screen, to 20 by 5 unless told otherwise, when the program
// waits for the given time.
class ShrinkingKeyboard : public ScriptedKeyboard {
 public:
  explicit ShrinkingKeyboard(MemoryScreen& screen, int atWait = 2, ScreenSize to = {20, 5})
      : screen_(screen), atWait_(atWait), to_(to) {}
  KeyRead readKey(bool wait) override {
    if (wait && ++waits_ == atWait_) screen_.resize(to_);
    return ScriptedKeyboard::readKey(wait);
  }

 private:
  MemoryScreen& screen_;
  int atWait_;
  ScreenSize to_;
  int waits_ = 0;
};

TEST(ConsoleTest, ALineTypedWhileTheWindowShrinksStaysWithinIt) {
  MemoryScreen screen;
  ShrinkingKeyboard keyboard(screen);
  Console console(screen, keyboard);
  for (int i = 0; i < 20; ++i) console.writeLine("row " + std::to_string(i));
  console.writeText(std::string(70, '.'));
  keyboard.type("abcdefghij");
  keyboard.type("klmnopqrstuvwxyz0123456789");
  keyboard.type("\r");
  EXPECT_EQ(console.editLine(), "abcdefghijklmnopqrstuvwxyz0123456789");
  std::string shown;
  for (int r = 1; r <= 4; ++r) shown += screen.row(r);
  EXPECT_NE(shown.find("z0123456789"), std::string::npos) << shown;
  console.endLine();
  console.writeLine("after");
  EXPECT_EQ(screen.row(4), "");
  EXPECT_EQ(screen.row(3), "after");
}

// A line taller than the window scrolls the rows above its prompt away, but
// never the prompt, a text area of one row included: the rows of the line
// below the window are not shown.
TEST(ConsoleTest, ALineTallerThanTheWindowKeepsItsPrompt) {
  for (int rows : {5, 2}) {
    MemoryScreen screen({20, rows});
    ScriptedKeyboard keyboard;
    Console console(screen, keyboard);
    console.writeLine("above");
    console.writeText("PROMPT? ");
    keyboard.type(std::string(100, 'x'));
    keyboard.type("\r");
    EXPECT_EQ(console.editLine(), std::string(100, 'x'));
    EXPECT_EQ(screen.row(1), "PROMPT? " + std::string(12, 'x')) << rows;
    if (rows == 5) {
      EXPECT_EQ(screen.row(4), std::string(20, 'x'));
    }
  }
}

// Narrowed below its prompt, a line with nothing typed yet pushes no row
// away; typing makes room for it below the prompt.
TEST(ConsoleTest, AnEmptyLineBelowAPromptTooWideForTheWindowWaitsForTyping) {
  // Three rows and a page's prompt on a screen 80 by 5, narrowed to 20 as
  // the entry waits for its first key: the rows 1 and 4 after the entry.
  auto rowsAfterTyping = [](const std::string& typed) {
    MemoryScreen screen({80, 5});
    ShrinkingKeyboard keyboard(screen, 1);
    Console console(screen, keyboard);
    for (const char* row : {"one", "two", "three"}) console.writeLine(row);
    console.writeText("PRESS ENTER TO CONTINUE ? ");
    keyboard.type(typed + "\r");
    EXPECT_EQ(console.editLine(), typed);
    return std::pair(screen.row(1), screen.row(4));
  };
  EXPECT_EQ(rowsAfterTyping("").first, "one");
  const std::pair<std::string, std::string> typed("two", "7");
  EXPECT_EQ(rowsAfterTyping("7"), typed);
}

// Widened, a line takes fewer rows, and the rows a narrow window pushed off
// the top come back into them: the line stands below them again.
TEST(ConsoleTest, RowsPushedOffANarrowWindowComeBackAboveTheLineWhenItWidens) {
  MemoryScreen screen({20, 8});
  ShrinkingKeyboard keyboard(screen, 2, {80, 8});
  Console console(screen, keyboard);
  screen.keepAbove({"first", "second", "third"});
  console.writeText("PROMPT? ");
  keyboard.type(std::string(40, 'x'));  // rows 1 to 3 at 20 columns, one at 80
  keyboard.type("y\r");
  EXPECT_EQ(console.editLine(), std::string(40, 'x') + "y");
  const std::vector<std::string> expected = {
      "first", "second", "third", "PROMPT? " + std::string(40, 'x') + "y", "", "", "", ""};
  EXPECT_EQ(screen.rows(), expected);
}

TEST(ConsoleTest, TheCursorStaysOnTheScreenWhenTheLineIsTallerThanIt) {
  MemoryScreen screen({20, 5});
  ScriptedKeyboard keyboard;
  Console console(screen, keyboard);
  keyboard.type(std::string(200, 'x'));
  keyboard.typeKeys({scanKey(scan::kHome)});
  keyboard.type("\r");
  EXPECT_EQ(console.editLine(), std::string(200, 'x'));
  EXPECT_EQ(screen.cursorRow(), 1);  // where it was last shown: at Home
  EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace brasswick
