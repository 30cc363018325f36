/*
 * Types scripted answers into the inverse path on an in-memory console and compares the screen
 * rows with literal text. InverseSession::run queues the lines as keystrokes, runs the path and
 * hands back the error that ended it. Most tests leave out the answer to the last prompt they
 * reach, so the path stops there and the screen can be read before it is cleared. The menu test
 * queues its own keys and goes through runCalculator instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "inverse/inverse_session.h"
#include "menus/main_menu.h"
#include "numeric/run_error.h"
#include "support/inverse_menus.h"

namespace brasswick {
namespace {

using Rows = std::vector<std::string>;

// The rows of a result screen below the echo line: the first row after
// "ARC ... =", the second, then the empty line and the pause.
Rows resultScreen(const std::string& echo, const std::string& heading, const std::string& top,
                  const std::string& bottom) {
  // Eight rows, the count the callers ask of session.rows; a row added here needs a larger count
  // there too.
  return {"", echo, "", heading, top, bottom, "", "PRESS ENTER TO CONTINUE ?"};
}

// The three answers stand in the order of the prompts: number, notation, function.
struct ScreenCase {
  const char* typed;
  const char* kind;
  const char* function;
  Rows expected;
};

TEST(InverseScreen, WorkedScreens) {
  // The bottom row holds 180 and 360 degrees minus the first angle of the top row. For -2.7 in
  // notation 2 the characteristic -2 and the mantissa .7 make the logarithm -1.3, so the value is
  // 0.0501 and the sine's angle 2 degrees 52.4'; 180 degrees less that is 177 degrees 07.6'. The
  // literals break after \xF8 because a hex escape would take in the digits that follow it.
  const ScreenCase cases[] = {
      {"0.5", "1", "2",
       resultScreen("NAT. NUMBER =      0.50000", "ARC SINE =",
                    "  30\xF8"
                    "00.0', OR  210\xF8"
                    "00.0', PAGE TOP",
                    " 150\xF8"
                    "00.0', OR  330\xF8"
                    "00.0', PAGE BOTTOM")},
      {"9.69897", "3", "2",
       resultScreen("LOG NUMBER =      9.69897", "ARC SINE =",
                    "  30\xF8"
                    "00.0', OR  210\xF8"
                    "00.0', PAGE TOP",
                    " 150\xF8"
                    "00.0', OR  330\xF8"
                    "00.0', PAGE BOTTOM")},
      {"0.5", "1", "1",
       resultScreen("NAT. NUMBER =      0.50000", "ARC-HAVERSINE =",
                    "  90\xF8"
                    "00.0', PAGE TOP",
                    " 270\xF8"
                    "00.0', PAGE BOTTOM")},
      {"0.5", "2", "4",
       resultScreen("LOG NUMBER =      0.50000", "ARC TAN =",
                    "  72\xF8"
                    "27.1', OR  252\xF8"
                    "27.1', PAGE TOP",
                    " 107\xF8"
                    "32.9', OR  287\xF8"
                    "32.9', PAGE BOTTOM")},
      {"0.5", "1", "7",
       resultScreen("NAT. NUMBER =      0.50000", "ARC COSINE =",
                    "  60\xF8"
                    "00.0', OR  240\xF8"
                    "00.0', PAGE TOP",
                    " 120\xF8"
                    "00.0', OR  300\xF8"
                    "00.0', PAGE BOTTOM")},
      {"0.25", "1", "1",
       resultScreen("NAT. NUMBER =      0.25000", "ARC-HAVERSINE =",
                    "  60\xF8"
                    "00.0', PAGE TOP",
                    " 300\xF8"
                    "00.0', PAGE BOTTOM")},
      {"-2.7", "2", "2",
       resultScreen("LOG NUMBER =     -2.70000", "ARC SINE =",
                    "   2\xF8"
                    "52.4', OR  182\xF8"
                    "52.4', PAGE TOP",
                    " 177\xF8"
                    "07.6', OR  357\xF8"
                    "07.6', PAGE BOTTOM")},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << " kind " << c.kind << " function " << c.function);
    // A new session for each case, so that neither rows nor unread keys carry over.
    InverseSession session;
    std::optional<RunError> error = session.run({c.typed, c.kind, c.function});
    // The error is dereferenced next, so a run without one has to end the test here.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), kInputPastEndOfFile);  // at the pause
    EXPECT_EQ(session.rows(8), c.expected);
  }
}

TEST(InverseScreen, DialogueFollowsOnTheSameScreen) {
  // With two answers the path fails at the third prompt, the choice of function, while both menus
  // still show.
  InverseSession session;
  std::optional<RunError> error = session.run({"0.5", "1"});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code(), kInputPastEndOfFile);
  EXPECT_EQ(error->section(), 275);
  Rows expected = {"", "ENTER NUMBER ? 0.5"};
  expected.insert(expected.end(), support::kNotationMenu.begin(), support::kNotationMenu.end());
  expected.push_back("ENTER CHOICE ? 1");
  expected.insert(expected.end(), support::kFunctionMenu.begin(), support::kFunctionMenu.end());
  expected.push_back("ENTER CHOICE ?");
  expected.push_back("");
  // The 19 rows are the five written out here plus those of the two menus; a menu that changes
  // length changes this count.
  EXPECT_EQ(session.rows(19), expected);
}

TEST(InverseScreen, PauseThenClearedScreen) {
  InverseSession session;
  // Text on the bottom row beforehand shows that the clearing reaches all 24 rows.
  session.screen.setRow(24, "left over");
  // The empty fourth line answers the pause, so the path returns without an error.
  EXPECT_FALSE(session.run({"0.5", "1", "2", ""}).has_value());
  for (const std::string& row : session.rows(24)) EXPECT_EQ(row, "");
  // Text written now lands on row 1, so the cursor went back to the top as well.
  session.console.writeText("MENU");
  EXPECT_EQ(session.screen.row(1), "MENU");
}

TEST(InverseScreen, MenuChoiceTwoComesBackToTheMenu) {
  InverseSession session;
  // All keys are queued before the calculator starts: 2 opens the inverse path, the next three
  // answer it, the empty line ends the pause and 4 leaves the menu.
  for (const char* line : {"2", "0.5", "1", "2", "", "4"}) {
    session.keyboard.type(std::string(line) + "\r");
  }
  EXPECT_EQ(runCalculator(session.console), 0);
  EXPECT_EQ(session.rows(8),
            (Rows{"", " 1 = ANGLE IN,  TRIG FUNCTION OUT", " 2 = TRIG FUNCTION IN,  ANGLE OUT",
                  " 3 = DECIMAL PLACES ( 5 )", " 4 = EXIT", "", "ENTER CHOICE  [ 2 ] ? 4", ""}));
}

struct RefusedCase {
  const char* typed;
  Rows messages;  // between the typed line and the prompt asked again
};

TEST(InverseScreen, RefusedNumbersAreAskedForAgain) {
  const RefusedCase cases[] = {
      {"12abc", {"", "Redo from start"}},
      {"12 34", {"", "Redo from start"}},
      {"1E999", {"", "Overflow", "Redo from start"}},
  };
  // The refused line uses up one answer and the next is taken as the number, so 0.5 still meets
  // notation 1 and function 2.
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    InverseSession session;
    ASSERT_TRUE(session.run({c.typed, "0.5", "1", "2"}).has_value());
    // The screen has been cleared for the result; the accepted number shows.
    EXPECT_EQ(session.screen.row(2), "NAT. NUMBER =      0.50000");
  }
  // The same cases again, stopped at the notation prompt, because the messages are gone once the
  // result screen is drawn.
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    InverseSession session;
    ASSERT_TRUE(session.run({c.typed, "0.5"}).has_value());
    Rows expected = {"", std::string("ENTER NUMBER ? ") + c.typed};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    expected.push_back("ENTER NUMBER ? 0.5");
    expected.push_back("");
    expected.push_back(" 1 = NATURAL TRIG. FUNCTIONS");
    // Seven rows for the first two cases and eight for 1E999, which has the Overflow row too. The
    // menu's first row at the end shows that the dialogue went on.
    EXPECT_EQ(session.rows(static_cast<int>(expected.size())), expected);
  }
}

TEST(InverseScreen, EmptyLinesEnterZero) {
  // An empty kind takes the signed notation, where 0 is the natural value 1:
  // the sine is clamped below 1.
  InverseSession session;
  ASSERT_TRUE(session.run({"", "", "2"}).has_value());
  // Both rows read alike because 180 - 90 is again 90.
  EXPECT_EQ(session.rows(8), resultScreen("LOG NUMBER =      0.00000", "ARC SINE =",
                                          "  90\xF8"
                                          "00.0', OR  270\xF8"
                                          "00.0', PAGE TOP",
                                          "  90\xF8"
                                          "00.0', OR  270\xF8"
                                          "00.0', PAGE BOTTOM"));
}

}  // namespace
}  // namespace brasswick
