// The line editor's keys typed at the main menu's prompt on a terminal: the
// text on the screen, the cursor and its shape, the bell, and the line the
// menu then works with (its echo and the next pass's default).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/key_sequences.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

// Joins key sequences and plain characters into the bytes of one send, so a case can list its keys
// in the order they are pressed.
std::string cat(std::initializer_list<std::string_view> pieces) {
  std::string bytes;
  for (std::string_view piece : pieces) bytes += piece;
  return bytes;
}

// Gives an empty string for zero or fewer times.
std::string repeated(std::string_view piece, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += piece;
  return bytes;
}

// A text of blanks only comes out empty: find_last_not_of then returns npos, and npos + 1 wraps to
// 0, so erase starts at the first character.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The two shapes stand for the insert flag: block while typing inserts, underline while it
// overwrites.
const CursorLook kBlock{CursorShape::kBlock, false};
const CursorLook kUnderline{CursorShape::kUnderline, false};

// The first menu's prompt is on row 11; the typed text starts in column 23
// and wraps at column 80.
constexpr int kPromptRow = 11;
// The two constants below are computed from this string at start-up, so it has to stay above them.
// With the typed text starting in column 23 the prompt is 22 wide, which leaves 58 characters of
// room on its row.
const std::string kPrompt = choicePrompt(" 1");
const int kPromptWidth = static_cast<int>(kPrompt.size());
const std::size_t kFirstRowRoom = 80 - kPrompt.size();

// The rows from the prompt's on, as the text makes them.
std::vector<std::string> lineRows(const std::string& text) {
  // The cut counts bytes, not cells. That holds for ASCII text of any length used here, and for
  // the one case with a glyph of several bytes because its text is short enough never to be cut.
  std::vector<std::string> rows = {trimmed(kPrompt + text.substr(0, kFirstRowRoom))};
  // There are two rows in every case, the second empty when the text fits. A text of exactly 58
  // characters still gives an empty second row, although the cursor behind it is already there;
  // 100 characters split into 58 and 42.
  rows.push_back(text.size() > kFirstRowRoom ? trimmed(text.substr(kFirstRowRoom)) : "");
  return rows;
}

// Turns an index in the typed text into a screen position, counting on from the prompt over the
// edge at column 80. Index 0 is offset 22, row 11, column 23; index 100 is offset 122, row 12,
// column 43.
CursorPosition cursorAt(std::size_t index) {
  const int offset = kPromptWidth + static_cast<int>(index);
  return {kPromptRow + offset / 80, offset % 80 + 1};
}

// After Enter: the typed rows, then the next menu pass, which begins below
// the last row of the typed text, wherever the cursor was in it.
std::vector<std::string> rowsAfterEnter(const std::string& text, std::string_view choice) {
  // The empty second row of a short text is dropped, so the pass is expected from row 12; a text
  // that wraps keeps both rows and the pass moves down to row 13.
  std::vector<std::string> rows = lineRows(text);
  if (rows.back().empty()) rows.pop_back();
  for (const std::string& line : menuPass(" 5", choice)) rows.push_back(line);
  return rows;
}

// A terminal session seen from the line editor: it turns a typed text and an index into the rows
// and the cursor position to wait for. A test calls awaitFirstPrompt before it sends keys, since
// the other waits take the prompt to be on row 11.
class EditingTerminal {
 public:
  // The session reads nothing of the program's output before the first
  // wait, so its cursor is still the terminal's own.
  explicit EditingTerminal(PtyOptions options = {})
      : session_(std::move(options)), lookBefore_(session_.cursorLook()) {}

  PtySession& session() { return session_; }

  // A failed ASSERT returns from this method only, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to end the test as well.
  void awaitFirstPrompt() {
    ASSERT_TRUE(session_.waitForRows(5, menuPass(" 5", " 1"))) << session_.dump();
    // The rows alone do not tell where the cursor is; this also waits until it is shown right
    // behind the prompt, with the row below empty.
    ASSERT_TRUE(awaitText("", 0)) << session_.dump();
  }

  void send(std::string_view bytes) { session_.send(bytes); }

  // The text stands behind the prompt and the cursor waits at `index`.
  bool awaitText(const std::string& text, std::size_t index) {
    const std::vector<std::string> rows = lineRows(text);
    return session_.waitFor([&] {
      // All conditions are tested together, so a state halfway through a redraw does not pass. The
      // second row is compared even when it should be empty, which catches characters left behind
      // when a line shrinks.
      return session_.cursorVisible() && session_.cursor() == cursorAt(index) &&
             session_.row(kPromptRow) == rows[0] && session_.row(kPromptRow + 1) == rows[1];
    });
  }

  bool awaitLook(const CursorLook& look) {
    return session_.waitFor([&] { return session_.cursorLook() == look; });
  }

  // Here `text` is the line as it stood on the screen at Enter and `choice` is the default the
  // menu made of it; the two differ, as in "0.123   4" and " .1234".
  bool awaitNextPass(const std::string& text, std::string_view choice) {
    return session_.waitForRows(kPromptRow, rowsAfterEnter(text, choice));
  }

  int bells() const { return session_.bells(); }
  CursorLook look() const { return session_.cursorLook(); }
  // The terminal's own cursor, before the program wrote anything.
  CursorLook lookBefore() const { return lookBefore_; }

 private:
  // Has to be declared before lookBefore_: members are initialized in the order of declaration,
  // and lookBefore_ is read from the session.
  PtySession session_;
  CursorLook lookBefore_;
};

// ---- One line typed and ended -----------------------------------------------

struct EditCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::string keys;
  std::string text;  // the typed text afterwards
  // Counted in cells from the start of the typed text; behind the last character it equals the
  // text's length, as 3 does for "125".
  std::size_t cursor;
  // The insert flag after the last key, checked through the cursor's shape.
  bool inserting;
  int bells;
  // Written as the menu shows a number: a leading blank, no zero before the point or in front of
  // the digits, and blanks within the typed text skipped, so "023" gives " 23" and "0.4 23" gives
  // " .423".
  const char* choice;  // the next pass's default
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it has to stay in the namespace of the type.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class E2eLineEditingKeys : public testing::TestWithParam<EditCase> {};

TEST_P(E2eLineEditingKeys, TextCursorShapeBellAndTheLineTaken) {
  const EditCase& c = GetParam();
  EditingTerminal terminal;
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  // The keys go out in one send, so an ESC inside a sequence has its next byte right behind it and
  // is not taken for the Esc key.
  terminal.send(c.keys);
  ASSERT_TRUE(terminal.awaitText(c.text, c.cursor))
      << "expected text |" << c.text << "| with the cursor at " << cursorAt(c.cursor) << "\n"
      << terminal.session().dump();
  // The shape is read without a further wait: it has to be right by the time the text and the
  // cursor are.
  EXPECT_EQ(terminal.look(), c.inserting ? kBlock : kUnderline);

  // Enter is sent with the cursor wherever the keys left it, so the cases with the cursor inside
  // the text also show that the whole line is taken, not just the part before the cursor.
  terminal.send(keys::kEnter);
  EXPECT_TRUE(terminal.awaitNextPass(c.text, c.choice)) << terminal.session().dump();
  // Read after the next pass has arrived: a bell rung by an earlier key comes before that pass in
  // the output, so it has been counted by now.
  EXPECT_EQ(terminal.bells(), c.bells);
}

using namespace keys;

// Some cases traced: CtrlLeftCsiTwice goes from index 6 to 4 and, as the point ends a word, to 2,
// where 4 overwrites the 1. BackspaceKeepsInserting goes to index 1, erases the 1 before it and
// inserts 7 in front of the 5. TabFromFive writes three blanks, up to index 8, while TabFromEight
// already stands on a multiple of 8 and writes eight. TabInserting pushes the 9 from index 3 to
// index 8; TabOverwriting replaces it with a blank.
INSTANTIATE_TEST_SUITE_P(
    , E2eLineEditingKeys,
    testing::Values(
        // Cursor moves, overwriting by default.
        EditCase{"LeftCsi", cat({"123", kLeft, kLeft, "9"}), "193", 2, false, 0, " 193"},
        EditCase{"LeftSs3", cat({"123", kAppLeft, kAppLeft, "9"}), "193", 2, false, 0, " 193"},
        EditCase{"LeftStopsAtTheStart", cat({"5", kLeft, kLeft, "7"}), "7", 1, false, 0, " 7"},
        EditCase{"RightAtTheEndAddsABlank", cat({"12", kRight, "3"}), "12 3", 4, false, 0, " 123"},
        EditCase{"RightSs3", cat({"123", kHome, kAppRight, "9"}), "193", 2, false, 0, " 193"},
        EditCase{"HomeCsiH", cat({"123", kHome, "0"}), "023", 1, false, 0, " 23"},
        EditCase{"HomeSs3H", cat({"123", kAppHome, "0"}), "023", 1, false, 0, " 23"},
        EditCase{"HomeCsi1Tilde", cat({"123", kTildeHome, "0"}), "023", 1, false, 0, " 23"},
        EditCase{"HomeCsi7Tilde", cat({"123", kRxvtHome, "0"}), "023", 1, false, 0, " 23"},
        EditCase{"EndCsiF", cat({"12", kHome, kEnd, "5"}), "125", 3, false, 0, " 125"},
        EditCase{"EndSs3F", cat({"12", kHome, kAppEnd, "5"}), "125", 3, false, 0, " 125"},
        EditCase{"EndCsi4Tilde", cat({"12", kHome, kTildeEnd, "5"}), "125", 3, false, 0, " 125"},
        EditCase{"EndCsi8Tilde", cat({"12", kHome, kRxvtEnd, "5"}), "125", 3, false, 0, " 125"},
        // The point is no word character.
        EditCase{"CtrlRightCsi", cat({"12.34", kHome, kCtrlRight, "9"}), "12.94", 4, false, 0,
                 " 12.94"},
        EditCase{"CtrlRightRxvt", cat({"12.34", kHome, kRxvtCtrlRight, "9"}), "12.94", 4, false, 0,
                 " 12.94"},
        EditCase{"CtrlLeftCsiTwice", cat({"0.1 23", kCtrlLeft, kCtrlLeft, "4"}), "0.4 23", 3, false,
                 0, " .423"},
        EditCase{"CtrlLeftRxvt", cat({"0.1 23", kRxvtCtrlLeft, "9"}), "0.1 93", 5, false, 0,
                 " .193"},
        EditCase{"CtrlEndCsi", cat({"12345", kHome, kRight, kRight, kCtrlEnd}), "12", 2, false, 0,
                 " 12"},
        EditCase{"CtrlEndRxvt", cat({"12345", kHome, kRight, kRight, kRxvtCtrlEnd}), "12", 2, false,
                 0, " 12"},
        // Erasing.
        EditCase{"BackspaceAtTheEnd", cat({"123", kBackspace}), "12", 2, false, 0, " 12"},
        EditCase{"BackspaceInside", cat({"123", kLeft, kBackspace}), "13", 1, false, 0, " 13"},
        EditCase{"CtrlHInside", cat({"123", kLeft, kCtrlH}), "13", 1, false, 0, " 13"},
        EditCase{"BackspaceAtTheStartErasesTheFirst", cat({"123", kHome, kBackspace}), "23", 0,
                 false, 0, " 23"},
        EditCase{"CtrlHAtTheStartErasesTheFirst", cat({"123", kHome, kCtrlH}), "23", 0, false, 0,
                 " 23"},
        EditCase{"BackspaceOnNoTextDoesNothing", cat({kBackspace, "7"}), "7", 1, false, 0, " 7"},
        EditCase{"BackspaceKeepsInserting", cat({"15", kLeft, kIns, kBackspace, "7"}), "75", 1,
                 true, 0, " 75"},
        EditCase{"DelUnderTheCursor", cat({"123", kHome, kDel}), "23", 0, false, 0, " 23"},
        EditCase{"DelAtTheEndDoesNothing", cat({"123", kDel}), "123", 3, false, 0, " 123"},
        EditCase{"DelKeepsInserting", cat({"150", kHome, kIns, kDel, "2"}), "250", 1, true, 0,
                 " 250"},
        // The insert flag.
        EditCase{"TypingOverwrites", cat({"15", kLeft, "0"}), "10", 2, false, 0, " 10"},
        EditCase{"InsInserts", cat({"15", kLeft, kIns, "0"}), "105", 2, true, 0, " 105"},
        EditCase{"CtrlRInserts", cat({"15", kLeft, "\x12", "0"}), "105", 2, true, 0, " 105"},
        EditCase{"InsTwiceOverwrites", cat({"15", kLeft, kIns, kIns, "0"}), "10", 2, false, 0,
                 " 10"},
        EditCase{"HomeEndsInserting", cat({"15", kIns, kHome, "9"}), "95", 1, false, 0, " 95"},
        EditCase{"CtrlJIsIgnoredAndEndsInserting", cat({"15", kLeft, kIns, kCtrlJ, "0"}), "10", 2,
                 false, 0, " 10"},
        EditCase{"CtrlTKeepsInserting", cat({"15", kLeft, kIns, kCtrlT, kCtrlT, "0"}), "105", 2,
                 true, 0, " 105"},
        // Tab writes blanks up to the next multiple of 8, by the insert flag.
        EditCase{"TabFromFive", cat({"0.123", kTab, "4"}), "0.123   4", 9, false, 0, " .1234"},
        EditCase{"TabFromEight", cat({"0.123456", kTab, "7"}), "0.123456        7", 17, false, 0,
                 " .1234567"},
        EditCase{"TabFromTheStart", cat({kTab, "0.1"}), "        0.1", 11, false, 0, " .1"},
        EditCase{"TabInserting", cat({"0.19", kLeft, kIns, kTab}), "0.1     9", 8, true, 0, " .19"},
        EditCase{"TabOverwriting", cat({"0.19", kLeft, kTab}), "0.1     ", 8, false, 0, " .1"},
        // Refused keys ring the bell and change nothing.
        EditCase{"UpCsi", cat({"0.12", kUp}), "0.12", 4, false, 1, " .12"},
        EditCase{"UpSs3", cat({"0.12", kAppUp}), "0.12", 4, false, 1, " .12"},
        EditCase{"UpKeepsInserting", cat({"0.12", kLeft, kIns, kUp, "5"}), "0.152", 4, true, 1,
                 " .152"},
        EditCase{"CtrlHome", cat({"0.1", kCtrlHome, "2"}), "0.12", 4, false, 1, " .12"},
        EditCase{"AltX", cat({"0.1", kEsc, "x", "2"}), "0.12", 4, false, 1, " .12"},
        EditCase{"CtrlG", cat({"0.1", "\x07", "2"}), "0.12", 4, false, 1, " .12"},
        EditCase{"UnknownTildeSequence", cat({"0.1", "\x1b[99~", "2"}), "0.12", 4, false, 1,
                 " .12"},
        EditCase{"UnknownLetterSequence", cat({"0.1", "\x1b[12;5;7X", "2"}), "0.12", 4, false, 1,
                 " .12"},
        EditCase{"TwoUnknownSequences", cat({"0.1", "\x1b[99~", "\x1bO5z", "2"}), "0.12", 4, false,
                 2, " .12"},
        // Function keys are ignored without a sound.
        EditCase{"F1Ss3", cat({"0.1", kF1, "2"}), "0.12", 4, false, 0, " .12"},
        EditCase{"F1LinuxConsole", cat({"0.1", kLinuxF1, "2"}), "0.12", 4, false, 0, " .12"},
        EditCase{"F5", cat({"0.1", kF5, "2"}), "0.12", 4, false, 0, " .12"},
        // Ctrl-A is a character of the text, shown as its glyph.
        EditCase{"CtrlAIsTyped", cat({"0.1", kCtrlA}), "0.1\u263A", 4, false, 0, " .1"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A line over two rows ----------------------------------------------------

// Starts from this text typed, which ends on the second row.
const std::string kLongText = repeated("abcdefghij", 10);

// The keys of a case are typed with the cursor at index 100, behind the long text; text and cursor
// are what they leave.
struct LongCase {
  const char* name;
  std::string keys;
  std::string text;
  std::size_t cursor;
};

void PrintTo(const LongCase& c, std::ostream* out) { *out << c.name; }

class E2eLineEditingTwoRows : public testing::TestWithParam<LongCase> {};

TEST_P(E2eLineEditingTwoRows, LineIsRedrawnAsItGrowsAndShrinks) {
  const LongCase& c = GetParam();
  EditingTerminal terminal;
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  terminal.send(kLongText);
  // The line must have reached its second row before it is edited; otherwise the redraw over two
  // rows might never be seen.
  ASSERT_TRUE(terminal.awaitText(kLongText, kLongText.size())) << terminal.session().dump();
  terminal.send(c.keys);
  ASSERT_TRUE(terminal.awaitText(c.text, c.cursor))
      << "expected text |" << c.text << "| with the cursor at " << cursorAt(c.cursor) << "\n"
      << terminal.session().dump();

  terminal.send(keys::kEnter);
  // The text holds letters only, so the menu makes 0 of it in each case. The pass begins on row 13
  // while the text still wraps and on row 12 once it fits on one row, even if the cursor was at
  // index 0.
  EXPECT_TRUE(terminal.awaitNextPass(c.text, " 0")) << terminal.session().dump();
  EXPECT_EQ(terminal.bells(), 0);
}

// DelOnTheSecondRow goes from index 100 back to 90, row 12, column 33, and takes out three
// characters there. BackspaceBackToTheFirstRow leaves 55 characters, fewer than the 58 that fit,
// so the cursor returns to row 11 and the second row must be blank again; so it must for
// CtrlEndOnTheFirstRow, which keeps 10. InsertAtTheStart grows the line to 103, pushing three more
// characters over the edge.
INSTANTIATE_TEST_SUITE_P(
    , E2eLineEditingTwoRows,
    testing::Values(LongCase{"DelAtTheStart", cat({kHome, repeated(kDel, 5)}), kLongText.substr(5),
                             0},
                    LongCase{"DelOnTheSecondRow", cat({repeated(kLeft, 10), repeated(kDel, 3)}),
                             kLongText.substr(0, 90) + kLongText.substr(93), 90},
                    LongCase{"BackspaceBackToTheFirstRow", repeated(kBackspace, 45),
                             kLongText.substr(0, 55), 55},
                    LongCase{"CtrlEndOnTheFirstRow", cat({kHome, repeated(kRight, 10), kCtrlEnd}),
                             kLongText.substr(0, 10), 10},
                    LongCase{"InsertAtTheStart", cat({kHome, kIns, "xyz"}), "xyz" + kLongText, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Esc --------------------------------------------------------------------

TEST(E2eLineEditingEsc, EscAloneErasesTheWholeLineAndEndsInserting) {
  EditingTerminal terminal;
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  terminal.send(cat({kLongText, kLeft, kIns}));
  ASSERT_TRUE(terminal.awaitText(kLongText, kLongText.size() - 1)) << terminal.session().dump();
  // Makes sure that inserting is on, so that the underline found after Esc is a change.
  ASSERT_TRUE(terminal.awaitLook(kBlock)) << testing::PrintToString(terminal.look());

  // Nothing follows the ESC, so it is the Esc key.
  terminal.send(kEsc);
  // This wait must come before the next send: a byte following the ESC closely would be read
  // together with it, as in the AltX case, and the line would not be erased.
  ASSERT_TRUE(terminal.awaitText("", 0)) << terminal.session().dump();
  EXPECT_EQ(terminal.look(), kUnderline);

  // The 5 replaces the 2 at index 2. Were the insert flag still set, the line would read "0.52".
  terminal.send(cat({"0.2", kLeft, "5", kEnter}));
  EXPECT_TRUE(terminal.awaitNextPass("0.5", " .5")) << terminal.session().dump();
  EXPECT_EQ(terminal.bells(), 0);
}

// ---- The cursor's shape -----------------------------------------------------

struct EndCase {
  const char* name;
  const char* keys;  // typed while inserting
  // Handed to sendUntilExit. After Ctrl-C it is the key that the stop waits for; choice 4 ends the
  // program without one.
  const char* untilExit;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class E2eLineEditingCursorShape : public testing::TestWithParam<EndCase> {};

TEST_P(E2eLineEditingCursorShape, BlockWhileInsertingAndTheTerminalsOwnAtTheEnd) {
  EditingTerminal terminal;
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  // If the terminal's own cursor were the underline, the first wait below would pass without the
  // program having set a shape.
  ASSERT_NE(terminal.lookBefore(), kUnderline) << "the test cannot see the shape change";
  EXPECT_TRUE(terminal.awaitLook(kUnderline)) << testing::PrintToString(terminal.look());

  terminal.send(keys::kIns);
  EXPECT_TRUE(terminal.awaitLook(kBlock)) << testing::PrintToString(terminal.look());
  terminal.send(keys::kIns);
  EXPECT_TRUE(terminal.awaitLook(kUnderline)) << testing::PrintToString(terminal.look());
  // A third press leaves inserting on, so the program ends from the block shape and not from the
  // one it set at the prompt.
  terminal.send(keys::kIns);
  EXPECT_TRUE(terminal.awaitLook(kBlock)) << testing::PrintToString(terminal.look());

  terminal.send(GetParam().keys);
  EXPECT_EQ(terminal.session().sendUntilExit(GetParam().untilExit), exitedWith(0))
      << terminal.session().dump();
  // Compared after the exit, when the program can send nothing more.
  EXPECT_EQ(terminal.look(), terminal.lookBefore());
  EXPECT_TRUE(terminal.session().cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(, E2eLineEditingCursorShape,
                         testing::Values(EndCase{"ExitChoice", "4\r", "\r"},
                                         EndCase{"Break", "\x03", "x"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shape the user chose before the program started (a steady bar here) is
// the one the cursor has again afterwards.
TEST(E2eLineEditingUserCursor, ShapeSetBeforeTheStartComesBackAtTheEnd) {
  PtyOptions options;
  options.initialText = "\x1b[6 q";
  EditingTerminal terminal(options);
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  ASSERT_EQ(terminal.lookBefore(), (CursorLook{CursorShape::kBarLeft, false}));
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  // Shows that the bar was really replaced, without which finding it at the end would prove
  // nothing.
  EXPECT_TRUE(terminal.awaitLook(kUnderline)) << testing::PrintToString(terminal.look());
  terminal.send(cat({keys::kIns, "4", keys::kEnter}));
  EXPECT_EQ(terminal.session().waitForExit(), exitedWith(0)) << terminal.session().dump();
  EXPECT_EQ(terminal.look(), terminal.lookBefore());
}

// A run that never shows its editing cursor (the keys come from a file) sets
// no cursor shape and gives none back: the user's own stays.
TEST(E2eLineEditingUserCursor, RunWithoutAnEditingCursorSendsNoShape) {
  // The process id keeps test processes that run at the same time from sharing one file.
  const std::string keysFile = testing::TempDir() + "brasswick-keys-" + std::to_string(::getpid());
  {
    // The inner block closes the stream, and so writes the file out, before the program is started
    // on it.
    std::ofstream keys(keysFile);
    keys << "4\r";
  }
  PtyOptions options;
  options.initialText = "\x1b[6 q";
  // With `sh -c` the first argument after the script is $0, here the program, and the next is $1,
  // the file. Only standard input is redirected, so the output still goes to the terminal; exec
  // puts the program in the shell's place, so the exit status is its own.
  options.argv = {"/bin/sh", "-c", "exec \"$0\" < \"$1\"", calculatorPath(), keysFile};
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();
  // The EXPECT above does not end the test, so the file is removed even when the status is wrong.
  std::remove(keysFile.c_str());
  // Proves that the program got as far as the menu; a run without output would pass the counts
  // below as well.
  EXPECT_TRUE(session.screenContains("ENTER CHOICE")) << session.dump();
  // " q" ends the usual sequence for a cursor shape whatever its number, and the other three are
  // the Linux console's form. The count has to cover the program's output alone, since initialText
  // holds a " q" itself.
  for (const char* shape : {" q", "?0c", "?2c", "?8c"})
    EXPECT_EQ(session.outputCount(shape), 0u) << shape;
  EXPECT_EQ(session.cursorLook(), (CursorLook{CursorShape::kBarLeft, false}));
}

// ---- The function-key line ----------------------------------------------------

constexpr const char* kShellLine = "user@host:~$ brasswick";

// Puts a shell's line on the last row before the start, so that a test can tell a row the program
// cleared from one it never touched.
PtyOptions withShellLine() {
  PtyOptions options;
  options.lastRowText = kShellLine;
  return options;
}

TEST(E2eLineEditingKeyLine, CtrlTShowsAndHidesTheKeyLineOnTheLastRow) {
  EditingTerminal terminal(withShellLine());
  PtySession& session = terminal.session();
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  ASSERT_EQ(session.row(25), "") << session.dump();

  terminal.send(cat({"0.1", keys::kCtrlT}));
  ASSERT_TRUE(session.waitFor([&] {
    // Both states the row may have had before are ruled out, so what is left is the key line,
    // whatever its words are.
    return !session.row(25).empty() && session.row(25) != kShellLine;
  })) << session.dump();
  // Kept to compare with later, so the test does not depend on the key line's wording.
  const std::string keyLine = session.row(25);
  EXPECT_TRUE(terminal.awaitText("0.1", 3)) << session.dump();

  terminal.send(keys::kCtrlT);
  EXPECT_TRUE(session.waitForRows(25, {""})) << session.dump();
  EXPECT_TRUE(terminal.awaitText("0.1", 3)) << session.dump();

  // The third press shows the key line again in the middle of the typing; the 2 still lands at
  // index 3 and makes "0.12".
  terminal.send(cat({keys::kCtrlT, "2", keys::kEnter}));
  EXPECT_TRUE(terminal.awaitNextPass("0.12", " .12")) << session.dump();
  EXPECT_EQ(session.row(25), keyLine) << "the key line stays shown";
  EXPECT_EQ(terminal.bells(), 0);

  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();
  // The row is blank after the exit; the shell's line from before the start is not put back.
  EXPECT_EQ(session.row(25), "") << "the key line is left behind\n" << session.dump();
}

TEST(E2eLineEditingKeyLine, ClearedScreenDrawsTheKeyLineAgain) {
  EditingTerminal terminal(withShellLine());
  PtySession& session = terminal.session();
  ASSERT_NO_FATAL_FAILURE(terminal.awaitFirstPrompt());
  terminal.send(keys::kCtrlT);
  ASSERT_TRUE(session.waitFor([&] {
    return !session.row(25).empty() && session.row(25) != kShellLine;
  })) << session.dump();
  const std::string keyLine = session.row(25);

  terminal.send("3\r");
  // Choice 3 clears the screen, so its prompt is now on row 1, and the key line on row 25 must
  // have been drawn anew.
  ASSERT_TRUE(session.waitForRows(1, {placesPrompt(" 5"), ""})) << session.dump();
  EXPECT_EQ(session.row(25), keyLine) << session.dump();
  terminal.send("7\r");
  // The 7 just typed is now the default for the places, and the 3 typed before it the default for
  // the choice.
  std::vector<std::string> menu = menuPass(" 7", " 3");
  // Fills up with empty rows to 24, so that the key line added next is row 25 and the wait
  // compares the whole screen.
  menu.resize(24);
  menu.push_back(keyLine);
  EXPECT_TRUE(session.waitForRows(1, menu)) << session.dump();

  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();
  EXPECT_EQ(session.row(25), "") << session.dump();
}

}  // namespace
}  // namespace brasswick::e2e
