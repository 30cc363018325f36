/*
 * Drives the console through a scripted keyboard and reads the result back from a screen held in
 * memory. Keys are queued first; then a console call writes, polls or edits a line, and the test
 * looks at rows, bells or the returned text. Rows count from 1 and are 80 columns wide; rows 1 to
 * 24 scroll, while row 25 stands apart.
 */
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
  // 60 + 30 = 90 columns would pass the 80 of a row, so the second item moves down whole instead
  // of being split.
  d.console.writeText(std::string(30, 'b'));
  EXPECT_EQ(d.screen.row(1), std::string(60, 'a'));
  EXPECT_EQ(d.screen.row(2), std::string(30, 'b'));

  // A fresh dialogue puts the cursor at column 1, where moving to another row would gain nothing,
  // so the text fills 80 columns and 20 more below.
  Dialogue atStart;
  atStart.console.writeText(std::string(100, 'c'));  // longer than a row: wraps
  EXPECT_EQ(atStart.screen.row(1), std::string(80, 'c'));
  EXPECT_EQ(atStart.screen.row(2), std::string(20, 'c'));
}

TEST(ConsoleTest, FullRowThenLineEndMovesDownOneRow) {
  Dialogue d;
  // The 80th character fills the row, and the line end that follows must not add an empty row of
  // its own.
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
  // 5 is written as " 5 " and -2 as "-2 ": the sign position is blank for a positive number, and
  // the blank after the number comes before the parenthesis.
  EXPECT_EQ(d.screen.row(1), "( 5 -2 )");
}

TEST(ConsoleTest, ScrollingKeepsTheLastRowAndClearingLeavesIt) {
  Dialogue d;
  d.screen.setRow(25, "last row");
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
  // A single text field cannot hold a bare comma, so this line is refused and the next one is
  // read. PROMPT was written separately and is not repeated; only the question mark belongs to the
  // input call.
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
  // Overflow is a conversion error with a message of its own, while "12abc" merely fails to fit
  // and gets the redo line alone. Here the prompt is passed to inputFields, so it returns with
  // every attempt.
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
  // The false leaves out the question mark, because the test has already written one. Its two
  // columns count towards the row: 2 + 78 = 80, and the other 22 characters go below.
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
  // Enter must still work on a full line of 255 characters; only the extra z is turned away.
  d.keyboard.type("z\r");
  std::string line = d.console.editLine();
  EXPECT_EQ(line, std::string(255, 'z'));
  EXPECT_EQ(d.screen.bells(), 1);
}

TEST(ConsoleTest, ABurstThatWouldPassTheLimitIsCutAtTheRoomLeft) {
  Dialogue d;
  d.keyboard.type(std::string(250, 'a'));
  // Five places are left after 250, so five of the eight characters are kept and the other three
  // cost one bell together.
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
    // The digits repeat by position, so a character lost or out of order inside the paste would
    // change the result.
    for (std::size_t i = 0; i < c.pasted; ++i) paste += static_cast<char>('0' + i % 10);
    d.keyboard.type(paste);
    // Each paste leaves 255 characters. Backspace makes that 254 and the exclamation mark fills
    // the last place again, without a further bell.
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
  // With the first letter deleted the line is one cell shorter; a redraw that did not blank the
  // old last cell would leave "bcc".
  EXPECT_EQ(d.screen.row(1), "bc");
}

TEST(ConsoleTest, PollKeyNeverWaits) {
  Dialogue d;
  d.keyboard.type("x");  // arrives only when the program waits
  // The queued x is not delivered to a poll, which returns the empty string at once. Keys given to
  // typeAhead are ready without a wait, so y is found.
  EXPECT_EQ(d.console.pollKey(), "");
  d.keyboard.typeAhead("y");
  d.keyboard.typeKeys({scanKey(scan::kUp)});
  EXPECT_EQ(d.console.pollKey(), "y");
  EXPECT_EQ(d.console.pollKey(), "");
}

TEST(ConsoleTest, BreakAndEndOfInput) {
  Dialogue typed;
  typed.keyboard.type("12\x03");
  // Break reaches the program in two ways: as the Ctrl+C character met while editing, and as a
  // recorded request that the next write notices without reading a key.
  EXPECT_THROW(typed.console.editLine(), BreakRequest);

  Dialogue recorded;
  recorded.keyboard.requestBreak();
  EXPECT_THROW(recorded.console.writeText("x"), BreakRequest);

  Dialogue ended;
  ended.keyboard.type("12");
  try {
    // The script runs out before Enter. The unfinished "12" is not returned as a line; the edit
    // ends in an error instead of waiting for ever.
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
  // This wipes the row behind the console's back, so the line can only return if the console
  // remembers that it is switched on. The second Ctrl+T switches it off and clears the row.
  d.screen.setRow(25, "");
  d.console.clearScreen();
  EXPECT_EQ(d.screen.row(25), keyLine);
  d.keyboard.typeKeys({characterKey('\x14'), characterKey('\r')});
  d.console.editLine();
  EXPECT_EQ(d.screen.row(25), "");
}

// Notes how many cells the screen had written at each wait for a key.
class CountingKeyboard : public ScriptedKeyboard {
 public:
  explicit CountingKeyboard(const MemoryScreen& screen) : screen_(screen) {}
  KeyRead readKey(bool wait) override {
    // The count is taken before the next keys are handed over, so the difference between two
    // entries is what was written in answer to one burst. Reads that do not wait are left out.
    if (wait) cellsAtWait.push_back(screen_.cellsWritten());
    return ScriptedKeyboard::readKey(wait);
  }
  std::vector<int> cellsAtWait;

 private:
  // Not owned: the screen must outlive this keyboard, so it is declared first where the two are
  // used.
  const MemoryScreen& screen_;
};

// A key typed in the middle of a long line redraws the line from the
// cursor on, never the whole line or the screen.
TEST(ConsoleTest, TypingInALongLineRedrawsItFromTheCursorOn) {
  MemoryScreen screen;
  CountingKeyboard keyboard(screen);
  Console console(screen, keyboard);
  keyboard.type(std::string(250, 'a'));
  std::vector<Key> moves = {scanKey(scan::kHome)};
  for (int i = 0; i < 100; ++i) moves.push_back(scanKey(scan::kRight));
  // Insert mode makes the b push the rest of the line along instead of replacing a character.
  moves.push_back(scanKey(scan::kInsert));
  keyboard.typeKeys(moves);
  keyboard.type("b");
  keyboard.type("\r");
  console.writeText("? ");
  EXPECT_EQ(console.editLine(), std::string(100, 'a') + "b" + std::string(150, 'a'));
  ASSERT_EQ(keyboard.cellsAtWait.size(), 4u);
  // Entry 2 is taken just before the b arrives and entry 3 just after it is handled: the b and the
  // 150 characters behind it make 151 cells, where the whole line would take 251.
  EXPECT_EQ(keyboard.cellsAtWait[3] - keyboard.cellsAtWait[2], 151);
}

}  // namespace
}  // namespace brasswick
