/*
 * Runs the whole dialogue on the in-memory console: a test queues its answers, starts the
 * calculator, then compares the returned status and the rows left on the screen. A run ends
 * through choice 4, a break or an error. A script that runs out of answers ends with the
 * input-past-end error, which several tests use to stop at a chosen prompt and read it. The
 * decimal places activity is tested here as well, as reached through menu choice 3.
 */
#include "menus/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/calculator.h"
#include "numeric/run_error.h"
#include "support/dialogue.h"
#include "support/regex.h"

namespace brasswick {
namespace {

using support::Dialogue;

// The rows of the text area that are not empty, in order.
std::vector<std::string> filledRows(const Dialogue& d) {
  // Without the blank rows a test can count back from the last row, wherever on the screen the
  // dialogue ended.
  std::vector<std::string> rows;
  for (const std::string& row : d.textRows())
    if (!row.empty()) rows.push_back(row);
  return rows;
}

// The third line shows the starting value of 5 places, so this list fits only before that value
// has been changed.
const std::vector<std::string> kMenu = {" 1 = ANGLE IN,  TRIG FUNCTION OUT",
                                        " 2 = TRIG FUNCTION IN,  ANGLE OUT",
                                        " 3 = DECIMAL PLACES ( 5 )", " 4 = EXIT"};

// The whole report of a stop for what is typed, address included. The
// addresses were worked out apart from the program, with python3: the
// 32-bit FNV-1a hash of the section number's four bytes (least significant
// first), and of the raising step's name, each folded to 16 bits as upper
// half XOR lower half; section 50 gives B25D, 1700 C11D, 100 13EC;
// selectBranch 5305, roundToInteger 270E, nearestDouble 66AF, editLine BB07.
TEST(MainMenuTest, ReportsNameTheirSectionAndStep) {
  struct Case {
    const char* typed;  // an answer a prompt, "|" between them
    const char* report;
  };
  // 256 and -1 pass the rounding but lie outside 0 to 255, so selectBranch raises; 40000 already
  // fails in roundToInteger. 1e999 fails while the answer is being read, hence section 1700
  // instead of 50. The row with two answers shows that a fault at a prompt behind choice 1 carries
  // the same address as one at the menu.
  const Case cases[] = {
      {"256\r", "Illegal function call in line 50 of module BRASSWK  at address B25D:5305"},
      {"-1\r", "Illegal function call in line 50 of module BRASSWK  at address B25D:5305"},
      {"40000\r", "Overflow in line 50 of module BRASSWK  at address B25D:270E"},
      {"1e999\r", "Overflow in line 1700 of module BRASSWK  at address C11D:66AF"},
      {"1\r|1e999\r", "Overflow in line 1700 of module BRASSWK  at address C11D:66AF"},
      {"", "Input past end of file in line 1700 of module BRASSWK  at address C11D:BB07"},
  };
  for (const Case& c : cases) {
    for (const bool batch : {false, true}) {
      Dialogue d;
      const std::string typed = c.typed;
      // Each type call answers one prompt, so the text is cut at the bars. In the row with two
      // answers the bar is at index 2: the first two characters are typed and the next piece
      // starts at 3. Without a further bar, `bar` is the length of the text and the loop ends
      // after this piece.
      for (std::size_t from = 0; from < typed.size();) {
        const std::size_t bar = std::min(typed.find('|', from), typed.size());
        d.keyboard.type(typed.substr(from, bar - from));
        from = bar + 1;
      }
      const int status = batch ? runBatchCalculator(d.console) : runCalculator(d.console);
      EXPECT_NE(status, 0) << c.typed;
      const std::vector<std::string> rows = filledRows(d);
      // With fewer than two rows the unsigned size() - 2 below would wrap around.
      ASSERT_GE(rows.size(), 2u);
      EXPECT_EQ(rows[rows.size() - 2], c.report) << c.typed << (batch ? " in batch" : "");
    }
  }
}

TEST(MainMenuTest, BannerMenuAndExit) {
  Dialogue d;
  d.keyboard.type("4\r");
  EXPECT_EQ(runCalculator(d.console), 0);
  std::vector<std::string> rows = d.textRows();
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], " BRASSWICK v1.3");
  EXPECT_EQ(rows[2], " October 18, 2004");
  // The text of this row is left open: only a single leading blank is asked for, and the size
  // check makes index 1 valid.
  ASSERT_GE(rows[3].size(), 2u);
  EXPECT_EQ(rows[3][0], ' ');
  EXPECT_NE(rows[3][1], ' ');
  EXPECT_EQ(rows[4], "");
  for (std::size_t i = 0; i < kMenu.size(); ++i) EXPECT_EQ(rows[5 + i], kMenu[i]);
  EXPECT_EQ(rows[9], "");
  EXPECT_EQ(rows[10], "ENTER CHOICE  [ 1 ] ? 4");
  EXPECT_EQ(rows[11], "");  // nothing is written after the exit choice
}

TEST(MainMenuTest, ChoicesWithoutAnActivityShowTheMenuAgain) {
  struct Case {
    const char* typed;
    const char* nextPrompt;
  };
  // The prompt offers the last answer as it was entered, not as it was rounded: 0.5 selects
  // nothing because it rounds to 0, yet .5 is shown. Text without a number, such as abc, counts as
  // 0.
  const Case cases[] = {
      {"0", "ENTER CHOICE  [ 0 ] ?"},         {"5", "ENTER CHOICE  [ 5 ] ?"},
      {"255", "ENTER CHOICE  [ 255 ] ?"},     {"abc", "ENTER CHOICE  [ 0 ] ?"},
      {"0.5", "ENTER CHOICE  [ .5 ] ?"},      {"-0.5", "ENTER CHOICE  [-.5 ] ?"},
      {"255.4", "ENTER CHOICE  [ 255.4 ] ?"},
  };
  for (const Case& c : cases) {
    Dialogue d;
    d.keyboard.type(std::string(c.typed) + "\r");
    // No second answer is typed, so the run stops at the repeated prompt and leaves it on the
    // screen.
    EXPECT_EQ(runCalculator(d.console), kInputPastEndOfFile) << c.typed;
    std::vector<std::string> rows = filledRows(d);
    auto prompt = std::find(rows.begin(), rows.end(), std::string(c.nextPrompt));
    ASSERT_NE(prompt, rows.end()) << c.typed;
    // The last menu line right above the prompt shows that the menu was written again, not just
    // the question.
    EXPECT_EQ(*(prompt - 1), " 4 = EXIT");
  }
}

TEST(MainMenuTest, BlankOrEmptyQuotedAnswersKeepTheDefault) {
  for (const char* typed : {"   ", "\"\""}) {
    Dialogue d;
    // 5 selects nothing but becomes the default, so a default that is kept can be told from the
    // initial 1.
    d.keyboard.type("5\r");
    d.keyboard.type(std::string(typed) + "\r");
    runCalculator(d.console);
    std::vector<std::string> rows = filledRows(d);
    // The prompt after the blank answer still offers 5; the input ends there.
    auto lastPrompt = std::find_if(rows.rbegin(), rows.rend(), [](const std::string& row) {
      // A search from position 0 backwards can match only at the start of the row, so this tests
      // for a prefix.
      return row.rfind("ENTER CHOICE", 0) == 0;
    });
    ASSERT_NE(lastPrompt, rows.rend());
    EXPECT_EQ(*lastPrompt, "ENTER CHOICE  [ 5 ] ?") << typed;
  }
}

TEST(MainMenuTest, ErrorsEndTheProgramWithTheirReportAndCode) {
  struct Case {
    const char* typed;
    int status;
    const char* report;
  };
  // 255.6 rounds to 256 and is refused, while 255.4 in the test of choices without an activity
  // still counts as 255. The percent sign in 1.5% demands a whole number, so reading the answer
  // already fails.
  const Case cases[] = {
      {"256", 5, "Illegal function call in line 50 of module BRASSWK  at address "},
      {"-1", 5, "Illegal function call in line 50 of module BRASSWK  at address "},
      {"255.6", 5, "Illegal function call in line 50 of module BRASSWK  at address "},
      {"40000", 6, "Overflow in line 50 of module BRASSWK  at address "},
      {"1e999", 6, "Overflow in line 1700 of module BRASSWK  at address "},
      {"1.5%", 13, "Type mismatch in line 1700 of module BRASSWK  at address "},
  };
  for (const Case& c : cases) {
    Dialogue d;
    d.keyboard.type(std::string(c.typed) + "\r");
    EXPECT_EQ(runCalculator(d.console), c.status) << c.typed;
    std::vector<std::string> rows = filledRows(d);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.back(), "Hit any key to return to system") << c.typed;
    const std::string& report = rows[rows.size() - 2];
    // regex_match must fit the whole row, so nothing may follow the address.
    EXPECT_TRUE(
        std::regex_match(report, std::regex(std::string(c.report) + "[0-9A-F]{4}:[0-9A-F]{4}")))
        << report;
  }
}

TEST(MainMenuTest, TheSameFaultReportsTheSameAddress) {
  std::string reports[2];
  for (std::string& report : reports) {
    Dialogue d;
    d.keyboard.type("256\r");
    runCalculator(d.console);
    std::vector<std::string> rows = filledRows(d);
    report = rows[rows.size() - 2];
  }
  EXPECT_EQ(reports[0], reports[1]);
}

TEST(MainMenuTest, InputEndingInAnEntryIsAnError) {
  Dialogue d;
  EXPECT_EQ(runCalculator(d.console), kInputPastEndOfFile);
  std::vector<std::string> rows = filledRows(d);
  EXPECT_EQ(rows[rows.size() - 2].rfind("Input past end of file in line 1700 of module", 0), 0u);
}

TEST(MainMenuTest, BreakStopsWithStatusZero) {
  Dialogue d;
  d.keyboard.breakWhenWaiting();
  EXPECT_EQ(runCalculator(d.console), 0);
  std::vector<std::string> rows = filledRows(d);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[rows.size() - 2], "ENTER CHOICE  [ 1 ] ? *Break*");
  EXPECT_EQ(rows.back(), "Hit any key to return to system");
}

TEST(MainMenuTest, CtrlCTypedAfterAnAnswerIsABreak) {
  Dialogue d;
  d.keyboard.type(std::string("0\r") + kCtrlC);
  EXPECT_EQ(runCalculator(d.console), 0);
  std::vector<std::string> rows = filledRows(d);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_NE(rows[rows.size() - 2].find("*Break*"), std::string::npos);
  EXPECT_EQ(rows.back(), "Hit any key to return to system");
}

TEST(MainMenuTest, KeysTypedAheadAreNotTakenAsTheAnswer) {
  Dialogue d;
  // If the 5 typed ahead were taken, the prompt at the end would offer 5 instead of 1.
  d.keyboard.typeAhead("5\r");
  d.keyboard.type("4\r");
  EXPECT_EQ(runCalculator(d.console), 0);
  EXPECT_EQ(filledRows(d).back(), "ENTER CHOICE  [ 1 ] ? 4");
}

TEST(MainMenuTest, TiesRoundToEven) {
  // 3.5 and 4.5 both round to the even 4, which is the exit. Rounding halves up would make 5 of
  // 4.5, show the menu again and end the run for want of input.
  for (const char* exits : {"3.5", "4.5", "4.4"}) {
    Dialogue d;
    d.keyboard.type(std::string(exits) + "\r");
    EXPECT_EQ(runCalculator(d.console), 0) << exits;
    EXPECT_EQ(filledRows(d).back(), std::string("ENTER CHOICE  [ 1 ] ? ") + exits);
  }
}

TEST(DecimalPlacesTest, RefusedValuesAskAgainOnAClearedScreen) {
  Dialogue d;
  // In order: the menu choice, 3 places (refused), Enter, which keeps the refused 3 and is refused
  // again, then 7 places and the exit.
  d.keyboard.type("3\r");
  d.keyboard.type("3\r");
  d.keyboard.type("\r");
  d.keyboard.type("7\r");
  d.keyboard.type("4\r");
  EXPECT_EQ(runCalculator(d.console), 0);
  std::vector<std::string> rows = d.textRows();
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[3], " 3 = DECIMAL PLACES ( 7 )");
  // The menu still offers its own last choice, 3; the 7 answered at the other prompt does not
  // become its default.
  EXPECT_EQ(rows[6], "ENTER CHOICE  [ 3 ] ? 4");
}

TEST(DecimalPlacesTest, PromptShowsTheRefusedValue) {
  Dialogue d;
  d.keyboard.type("3\r");
  d.keyboard.type("4.99\r");
  EXPECT_EQ(runCalculator(d.console), kInputPastEndOfFile);
  // The input ends at the second prompt, which stands on the first row because the refusal cleared
  // the screen.
  EXPECT_EQ(d.screen.row(1), "ENTER NUMBER OF DECIMAL PLACES (5,7,9,11) [ 4.99 ] ?");
}

TEST(DecimalPlacesTest, AcceptedValuesAndTheMenuLine) {
  struct Case {
    const char* typed;
    const char* menuLine;
  };
  // 5.5 is accepted and shown with its fraction, although the pattern has only five marks for it.
  const Case cases[] = {{"", " 3 = DECIMAL PLACES ( 5 )"},
                        {"5.5", " 3 = DECIMAL PLACES ( 5.5 )"},
                        {"6", " 3 = DECIMAL PLACES ( 6 )"},
                        {"11", " 3 = DECIMAL PLACES ( 11 )"}};
  for (const Case& c : cases) {
    Dialogue d;
    d.keyboard.type("3\r");
    d.keyboard.type(std::string(c.typed) + "\r");
    d.keyboard.type("4\r");
    EXPECT_EQ(runCalculator(d.console), 0) << c.typed;
    // row() counts from 1, so this is the line that textRows() holds at index 3.
    EXPECT_EQ(d.screen.row(4), c.menuLine) << c.typed;
  }
}

}  // namespace
}  // namespace brasswick
