// The banner and the main menu on a terminal: defaults, repeated passes,
// refused lines, wrapping and scrolling.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

constexpr const char* kShellLine = "user@host:~$ brasswick";

// Puts the shell's command line on the terminal's last row, so a test can see that it does not
// stay there once the program runs.
PtyOptions terminalWithShellLine() {
  PtyOptions options;
  options.lastRowText = kShellLine;
  return options;
}

// Waits for the first menu; the prompt sits on row 11.
void awaitFirstMenu(PtySession& session) {
  // The menu takes seven rows, 5 to 11. Its prompt is 22 columns wide, so the cursor waits in
  // column 23.
  ASSERT_TRUE(session.waitForRows(5, menuPass(" 5", " 1"))) << session.dump();
  ASSERT_EQ(session.cursor(), (CursorPosition{11, 23})) << session.dump();
}

// Each element is value-initialized to an empty string, which stands for a blank row.
std::vector<std::string> emptyRows(int count) { return std::vector<std::string>(count); }

struct LocaleCase {
  const char* name;
  std::optional<std::string> lang;
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

class E2eBanner : public testing::TestWithParam<LocaleCase> {};

TEST_P(E2eBanner, BannerAndMenuOnAClearedTextArea) {
  PtyOptions options = terminalWithShellLine();
  options.locale.lang = GetParam().lang;
  // Old text on rows 1, 3 and 24 shows whether the start really clears: the banner must replace
  // the first two, and row 24 must end up blank.
  options.initialText = "old output on row 1\r\n\r\nold output on row 3\x1b[24;1Hold row 24";
  PtySession session(options);
  ASSERT_TRUE(session.waitForRows(1, kBannerHead)) << session.dump();
  awaitFirstMenu(session);

  const std::string notice = session.row(4);
  // Only the shape of the notice is checked, not its wording: a leading blank and at least one
  // character after it.
  EXPECT_GE(notice.size(), 2u) << session.dump();
  EXPECT_EQ(notice.substr(0, 1), " ");  // and, trimmed, not blank
  // Rows 12 to 24, the rest of the text area below the prompt, including row 24 where old output
  // stood.
  EXPECT_TRUE(session.waitForRows(12, emptyRows(13))) << session.dump();
  EXPECT_EQ(session.row(25), "") << "the shell's line went up into the history";
  EXPECT_TRUE(session.cursorVisible());
}

// A UTF-8 locale and no LANG at all must pass the same checks.
INSTANTIATE_TEST_SUITE_P(Locales, E2eBanner,
                         testing::Values(LocaleCase{"Utf8", "C.UTF-8"},
                                         LocaleCase{"Unset", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(E2eMenu, TerminalIsInRawModeWhileWaiting) {
  PtySession session;
  awaitFirstMenu(session);
  const termios modes = session.modesNow();
  // Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z must reach the program as keys.
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u) << describeModes(modes);
  // With ICRNL off, Enter arrives as the carriage return it is and not as a newline; with IXON
  // off, the flow control keys are not swallowed.
  EXPECT_EQ(modes.c_iflag & (IXON | ICRNL), 0u) << describeModes(modes);
}

struct RepeatCase {
  const char* typed;
  const char* newDefault;  // the free-form text of the stored choice
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << '|' << c.typed << '|'; }

class E2eMenuRepeat : public testing::TestWithParam<RepeatCase> {};

// The typed line stays on row 11 and the new menu fills rows 12 to 18. The cursor column follows
// the width of the default: " 255" makes the prompt 24 columns wide, so the cursor stands in
// column 25.
TEST_P(E2eMenuRepeat, WritesTheMenuAgainBelowWithTheStoredChoice) {
  PtySession session;
  awaitFirstMenu(session);
  session.send(std::string(GetParam().typed) + "\r");

  std::vector<std::string> expected = {choicePrompt(" 1") + GetParam().typed};
  for (const std::string& line : menuPass(" 5", GetParam().newDefault)) expected.push_back(line);
  ASSERT_TRUE(session.waitForRows(11, expected)) << session.dump();
  EXPECT_EQ(session.cursor(),
            (CursorPosition{18, static_cast<int>(choicePrompt(GetParam().newDefault).size()) + 1}))
      << session.dump();
  EXPECT_TRUE(session.waitForRows(1, kBannerHead)) << "the screen is not cleared\n"
                                                   << session.dump();
}

// Reading stops at the first character that cannot belong to the number, so "  7x" gives 7 and
// "abc" gives 0, while a blank between digits is skipped: "2 5" gives 25. A fraction is shown
// without its leading zero.
INSTANTIATE_TEST_SUITE_P(Choices, E2eMenuRepeat,
                         testing::Values(RepeatCase{"0", " 0"}, RepeatCase{"5", " 5"},
                                         RepeatCase{"255", " 255"}, RepeatCase{"abc", " 0"},
                                         RepeatCase{"0.5", " .5"}, RepeatCase{"-0.5", "-.5"},
                                         RepeatCase{"2 5", " 25"}, RepeatCase{"  7x", " 7"}));

class E2eMenuKeep : public testing::TestWithParam<const char*> {};

TEST_P(E2eMenuKeep, BlankLineOrEmptyQuotesKeepTheShownChoice) {
  PtySession session;
  awaitFirstMenu(session);
  // Stores 7 first, so that keeping the shown choice can be told from falling back to the 1 the
  // program starts with.
  session.send("7\r");
  ASSERT_TRUE(session.waitForRows(12, menuPass(" 5", " 7"))) << session.dump();
  const std::string typed = GetParam();
  session.send(typed + "\r");
  // The next pass needs rows 19 to 25, so the text area scrolls by one.
  std::vector<std::string> expected = {choicePrompt(" 7") + typed};
  for (const std::string& line : menuPass(" 5", " 7")) expected.push_back(line);
  // After the scroll the typed line has moved from row 18 to 17, and the new menu fills rows 18 to
  // 24.
  EXPECT_TRUE(session.waitForRows(17, expected)) << session.dump();
}

INSTANTIATE_TEST_SUITE_P(Lines, E2eMenuKeep, testing::Values("", "   ", "\"\"", "  \"\"  "));

class E2eMenuRedo : public testing::TestWithParam<const char*> {};

TEST_P(E2eMenuRedo, RefusedLineAsksAgainWithTheQuestionMarkOnly) {
  PtySession session;
  awaitFirstMenu(session);
  const std::string typed = GetParam();
  session.send(typed + "\r");
  // The refused line stays on row 11, a blank row follows, and the message stands on row 13. The
  // new prompt on row 14 is only two columns wide, which puts the cursor in column 3.
  ASSERT_TRUE(session.waitForRows(11, {choicePrompt(" 1") + typed, "", "Redo from start", "? "}))
      << session.dump();
  EXPECT_EQ(session.cursor(), (CursorPosition{14, 3})) << session.dump();

  // The choice changes only with an accepted line.
  session.send("0\r");
  // The accepted 0 stands behind the question mark on row 14, and the menu below it now offers 0
  // in place of 1.
  std::vector<std::string> expected = {"? 0"};
  for (const std::string& line : menuPass(" 5", " 0")) expected.push_back(line);
  EXPECT_TRUE(session.waitForRows(14, expected)) << session.dump();
}

// Three of the lines have a comma outside quotes, which is refused even with nothing on one or
// both sides of it; the other has text after its closing quote.
INSTANTIATE_TEST_SUITE_P(Lines, E2eMenuRedo, testing::Values("1,2", "\"a\"b", ",", "1,"));

TEST(E2eMenu, QuotedCommaIsOneField) {
  PtySession session;
  awaitFirstMenu(session);
  session.send("\"9,5\"\r");
  std::vector<std::string> expected = {choicePrompt(" 1") + "\"9,5\""};
  // The quotes make the line one accepted field, and its number ends at the comma, so the choice
  // becomes 9.
  for (const std::string& line : menuPass(" 5", " 9")) expected.push_back(line);
  EXPECT_TRUE(session.waitForRows(11, expected)) << session.dump();
}

TEST(E2eMenu, TypedLineWrapsAtTheRightEdge) {
  PtySession session;
  awaitFirstMenu(session);
  std::string typed;
  for (int i = 0; i < 8; ++i) typed += "abcdefghij";
  session.send(typed);
  // 22 columns of prompt leave 58 for the text on the prompt's row.
  ASSERT_TRUE(session.waitForRows(11, {choicePrompt(" 1") + typed.substr(0, 58), typed.substr(58)}))
      << session.dump();
  // Of the 80 characters, 58 fit on row 11 and 22 go to row 12, which leaves the cursor in column
  // 23 there.
  EXPECT_EQ(session.cursor(), (CursorPosition{12, 23})) << session.dump();

  session.send("\r");
  // The menu starts right below the wrapped line's second row, and a text without a number gives
  // 0.
  EXPECT_TRUE(session.waitForRows(13, menuPass(" 5", " 0"))) << session.dump();
}

TEST(E2eMenu, FullRowFollowedByLineEndMovesDownOneRow) {
  PtySession session;
  awaitFirstMenu(session);
  // A refused line is the way to the short "? " prompt used below.
  session.send("1,2\r");
  ASSERT_TRUE(session.waitForRows(13, {"Redo from start", "? "})) << session.dump();
  const std::string typed(78, 'z');  // "? " and 78 characters fill the row
  session.send(typed + "\r");
  std::vector<std::string> expected = {"? " + typed};
  for (const std::string& line : menuPass(" 5", " 0")) expected.push_back(line);
  // The full line takes row 14 alone and the menu starts on row 15. If the wrap and the line end
  // each moved the cursor down, a blank row would come between them.
  EXPECT_TRUE(session.waitForRows(14, expected)) << session.dump();
  EXPECT_EQ(session.cursor(), (CursorPosition{21, 23})) << session.dump();
}

TEST(E2eMenu, ScrollsTheTextAreaAndNeverTheLastRow) {
  PtySession session(terminalWithShellLine());
  awaitFirstMenu(session);
  // Holds everything written so far, including what has scrolled away; the screen must match its
  // end after each pass.
  std::vector<std::string> transcript = session.rows();
  // Drops the blank rows below the prompt, so that new lines are appended directly after row 11.
  transcript.resize(11);
  transcript.back() = choicePrompt(" 1");  // the row lost its trailing blank
  for (int pass = 0; pass < 4; ++pass) {
    session.send("0\r");
    // The typed 0 is echoed on the prompt's own row, the last line of the transcript.
    transcript.back() += "0";
    for (const std::string& line : menuPass(" 5", " 0")) transcript.push_back(line);
    // The text area holds 24 rows. The transcript grows by seven lines a pass, from 11 to 18, 25,
    // 32 and 39, so the first pass fits whole and the later ones show only the last 24 lines.
    const auto shown = std::min<std::size_t>(24, transcript.size());
    const std::vector<std::string> visible(transcript.end() - static_cast<std::ptrdiff_t>(shown),
                                           transcript.end());
    ASSERT_TRUE(session.waitForRows(1, visible)) << "after pass " << pass + 1 << "\n"
                                                 << session.dump();
  }
  EXPECT_EQ(session.row(25), "") << session.dump();
  // Once the area has scrolled, the prompt stands on row 24, its bottom row.
  EXPECT_EQ(session.cursor(), (CursorPosition{24, 23})) << session.dump();
}

}  // namespace
}  // namespace brasswick::e2e
