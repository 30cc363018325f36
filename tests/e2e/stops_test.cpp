// The ways the program ends on a terminal: the exit choice, the error stop
// with its report and the break stop, each leaving the terminal as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "e2e/dialogue_text.h"
#include "e2e/pty_session.h"
#include "support/regex.h"

namespace brasswick::e2e {
namespace {

void awaitFirstMenu(PtySession& session) {
  ASSERT_TRUE(session.waitForRows(5, menuPass(" 5", " 1"))) << session.dump();
}

// The modes, the cursor and the scroll region are the shell's again.
void expectTerminalGivenBack(PtySession& session) {
  EXPECT_TRUE(sameModes(session.modesBefore(), session.modesNow()))
      << "before: " << describeModes(session.modesBefore())
      << "\nafter:  " << describeModes(session.modesNow());
  EXPECT_TRUE(session.cursorVisible()) << "the cursor is left hidden";
  // A line feed on the last row scrolls the whole screen only when no
  // scroll region is left behind.
  const int last = session.rowCount();
  session.writeToTerminal("\x1b[" + std::to_string(last) + ";1Hscroll probe\n");
  EXPECT_EQ(session.row(last - 1), "scroll probe") << "a scroll region is left set\n"
                                                   << session.dump();
}

class E2eExitChoice : public testing::TestWithParam<const char*> {};

TEST_P(E2eExitChoice, EndsAtOnceKeepingTheScreen) {
  PtyOptions options;
  options.lastRowText = "shell line";
  PtySession session(options);
  awaitFirstMenu(session);
  const std::string typed = GetParam();
  session.send(typed + "\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.dump();
  EXPECT_TRUE(session.waitForRows(1, kBannerHead)) << session.dump();
  EXPECT_TRUE(session.waitForRows(11, {choicePrompt(" 1") + typed, "", ""})) << session.dump();
  // The shell's line went up into the text area and out with the first clear.
  EXPECT_EQ(session.row(25), "") << session.dump();
  // The shell's prompt comes below the program's last line.
  EXPECT_EQ(session.cursor(), (CursorPosition{12, 1})) << session.dump();
  expectTerminalGivenBack(session);
}

// A tie rounds to the even whole number.
INSTANTIATE_TEST_SUITE_P(Choices, E2eExitChoice, testing::Values("4", "4.5", "3.5", " 4 "));

struct ErrorCase {
  const char* typed;
  const char* message;
  int section;
  int status;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << '|' << c.typed << '|'; }

class E2eErrorStop : public testing::TestWithParam<ErrorCase> {};

TEST_P(E2eErrorStop, ReportsThenWaitsForAKeyAndExitsWithTheCode) {
  const ErrorCase& c = GetParam();
  PtySession session;
  awaitFirstMenu(session);
  session.send(std::string(c.typed) + "\r");
  ASSERT_TRUE(session.waitForText(kHitAnyKey)) << session.dump();
  EXPECT_EQ(session.row(11), choicePrompt(" 1") + c.typed);
  EXPECT_EQ(session.row(12), "");
  EXPECT_TRUE(std::regex_match(session.row(13), std::regex(reportPattern(c.message, c.section))))
      << session.dump();
  EXPECT_EQ(session.row(14), "");
  EXPECT_EQ(session.row(15), kHitAnyKey);

  EXPECT_EQ(session.sendUntilExit("x"), exitedWith(c.status)) << session.dump();
  EXPECT_TRUE(std::regex_match(session.row(13), std::regex(reportPattern(c.message, c.section))))
      << "the screen is not cleared\n"
      << session.dump();
  EXPECT_EQ(session.cursor(), (CursorPosition{16, 1})) << session.dump();
  expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(MenuErrors, E2eErrorStop,
                         testing::Values(ErrorCase{"256", "Illegal function call", 50, 5},
                                         ErrorCase{"-1", "Illegal function call", 50, 5},
                                         ErrorCase{"32767", "Illegal function call", 50, 5},
                                         ErrorCase{"40000", "Overflow", 50, 6},
                                         ErrorCase{"-32769", "Overflow", 50, 6},
                                         ErrorCase{"1e999", "Overflow", 1700, 6},
                                         ErrorCase{"1.5%", "Type mismatch", 1700, 13}));

TEST(E2eErrorStop, ErrorInTheDecimalPlacesEntryNamesItsSection) {
  PtySession session;
  awaitFirstMenu(session);
  session.send("3\r");
  ASSERT_TRUE(session.waitForRows(1, {placesPrompt(" 5")})) << session.dump();
  session.send("1D400\r");
  ASSERT_TRUE(session.waitForText(kHitAnyKey)) << session.dump();
  EXPECT_TRUE(std::regex_match(session.row(3), std::regex(reportPattern("Overflow", 1700))))
      << session.dump();
  EXPECT_EQ(session.sendUntilExit(" "), exitedWith(6));
  expectTerminalGivenBack(session);
}

struct BreakCase {
  const char* name;
  const char* beforeMenuChoice;  // answered at the menu first, or empty
  int promptRow;
  std::string prompt;
  const char* typed;  // before Ctrl-C
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

class E2eBreakStop : public testing::TestWithParam<BreakCase> {};

TEST_P(E2eBreakStop, CtrlCWritesBreakAtTheCursorAndExitsWithZero) {
  const BreakCase& c = GetParam();
  PtySession session;
  awaitFirstMenu(session);
  if (*c.beforeMenuChoice != '\0') session.send(std::string(c.beforeMenuChoice) + "\r");
  ASSERT_TRUE(session.waitForRows(c.promptRow, {c.prompt})) << session.dump();
  // Ctrl-C acts ahead of keys still waiting, so the typed text must have
  // been taken in first.
  session.send(c.typed);
  ASSERT_TRUE(session.waitForRows(c.promptRow, {c.prompt + c.typed})) << session.dump();
  session.send("\x03");
  ASSERT_TRUE(
      session.waitForRows(c.promptRow, {c.prompt + c.typed + "*Break*", std::string(kHitAnyKey)}))
      << session.dump();
  EXPECT_EQ(session.sendUntilExit("\r"), exitedWith(0)) << session.dump();
  expectTerminalGivenBack(session);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, E2eBreakStop,
    testing::Values(BreakCase{"MenuEmpty", "", 11, choicePrompt(" 1"), ""},
                    BreakCase{"MenuTyped", "", 11, choicePrompt(" 1"), "12"},
                    BreakCase{"MenuTypedLong", "", 11, choicePrompt(" 1"), "123456789"},
                    BreakCase{"DecimalPlaces", "3", 1, placesPrompt(" 5"), "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// SIGINT from outside is a break request like Ctrl-C.
TEST(E2eBreakStop, SigintFromOutsideStopsTheProgram) {
  PtySession session;
  awaitFirstMenu(session);
  session.send("7");
  ASSERT_TRUE(session.waitForRows(11, {choicePrompt(" 1") + "7"})) << session.dump();
  kill(session.pid(), SIGINT);
  ASSERT_TRUE(session.waitForRows(11, {choicePrompt(" 1") + "7*Break*", std::string(kHitAnyKey)}))
      << session.dump();
  EXPECT_EQ(session.sendUntilExit("\r"), exitedWith(0)) << session.dump();
  expectTerminalGivenBack(session);
}

}  // namespace
}  // namespace brasswick::e2e
