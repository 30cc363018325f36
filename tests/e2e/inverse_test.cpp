// Menu choice 2 from end to end: the number and its notation, the function
// menu, the result screen with its angles, the pause and the menu again, the
// refused numbers and the error stops, on a terminal and with the standard
// streams redirected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"
#include "e2e/screens.h"
#include "support/regex.h"

namespace brasswick::e2e {
namespace {

// Drives menu choice 2 through its dialogue (number, notation, function) and checks the result or
// the error stop that follows. Two tables hold the cases: ScreenCase for dialogues that end in a
// result screen and return to the menu, StopCase for function choices that end the program. Both
// run twice, on a PtySession, where rows and cursor are compared, and on a PipeSession, where the
// output is compared as bytes. The helpers build the expected lines from a case, so both runs
// share one description of the screen. A case with decimal places goes through menu choice 3
// first, which changes the places and the last choice that the next menu shows.
struct ScreenCase {
  const char* name;
  const char* places;  // set through menu choice 3 first, or empty
  const char* number;
  const char* kind;
  const char* function;
  std::string echo;
  std::vector<std::string> angles;  // the heading and the two lines, or nothing
};

// googletest finds this overload through the namespace of ScreenCase and prints the case name
// instead of the bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

// The result screen from the top of the cleared screen to the pause.
std::vector<std::string> resultScreen(const std::string& echo,
                                      const std::vector<std::string>& angles) {
  // The pause prompt is the last row, so the size of the result is also the row where the cursor
  // waits: 8 with a heading and two lines of angles, 5 with none, when two empty rows follow the
  // echo.
  std::vector<std::string> rows = {"", echo, ""};
  rows.insert(rows.end(), angles.begin(), angles.end());
  rows.emplace_back("");
  rows.emplace_back(kPressEnter);
  return rows;
}

// The number carries a leading blank, as in " 5", which is also the text for a case that leaves
// the places alone; "11" becomes " 11".
std::string placesText(const ScreenCase& c) {
  return *c.places == '\0' ? " 5" : std::string(" ") + c.places;
}

// Angles are listed for the size of the sine, whatever its sign: 30 and 150 degrees have the sine
// 0.5, 210 and 330 the sine -0.5.
const std::vector<std::string> kSineOfAHalf = {"ARC SINE =", "  30°00.0', OR  210°00.0', PAGE TOP",
                                               " 150°00.0', OR  330°00.0', PAGE BOTTOM"};

// At 90 degrees the supplement, 180 - 90, is the same angle, so both lines show the same pair.
const std::vector<std::string> kSineOfOne = {"ARC SINE =", "  90°00.0', OR  270°00.0', PAGE TOP",
                                             "  90°00.0', OR  270°00.0', PAGE BOTTOM"};

// A value that no angle has: one line in place of the angles.
const std::vector<std::string> kNoSineHasIt = {"ARC SINE =", "NO ANGLE HAS THIS VALUE"};

// The angles again cover both signs: 60 and 300 degrees have the cosine 0.5, 120 and 240 the
// cosine -0.5.
const std::vector<std::string> kCosineOfAHalf = {
    "ARC COSINE =", "  60°00.0', OR  240°00.0', PAGE TOP",
    " 120°00.0', OR  300°00.0', PAGE BOTTOM"};

// For function choices that are accepted but select no function: the echo is shown and the pause
// follows directly.
const std::vector<std::string> kNoAngles;

// The fields run: name, places, number, notation, function, echo, angles. The function choice is
// rounded to a whole number, and the two halves here go to the even neighbour: 7.4 gives 7, the
// cosine, while 7.5 gives 8 and 0.5 gives 0, which select nothing. An empty answer acts like 0,
// and 255 is still accepted; 256 is in the stop table. For the tangent, 10 to the power 0.5 is
// 3.1623, whose angle is 72.452 degrees or 72°27.1', and 180° less that is 107°32.9'. With eleven
// places the echo of 123.456789012344 loses its last digit.
const auto kScreenCases = testing::Values(
    ScreenCase{"NaturalSine", "", "0.5", "1", "2", "NAT. NUMBER =      0.50000", kSineOfAHalf},
    // 9.69897 stands for a sine just under 0.5.
    ScreenCase{"TabularSine", "", "9.69897", "3", "2", "LOG NUMBER =      9.69897", kSineOfAHalf},
    ScreenCase{"NaturalHaversine",
               "",
               "0.5",
               "1",
               "1",
               "NAT. NUMBER =      0.50000",
               {"ARC-HAVERSINE =", "  90°00.0', PAGE TOP", " 270°00.0', PAGE BOTTOM"}},
    // Signed characteristic 0.5 is the tangent 10 to the power 0.5.
    ScreenCase{"SignedLogTangent",
               "",
               "0.5",
               "2",
               "4",
               "LOG NUMBER =      0.50000",
               {"ARC TAN =", "  72°27.1', OR  252°27.1', PAGE TOP",
                " 107°32.9', OR  287°32.9', PAGE BOTTOM"}},
    // The echo shows the number as typed; the sine is taken just under 1.
    ScreenCase{"SineOfOne", "", "1", "1", "2", "NAT. NUMBER =      1.00000", kSineOfOne},
    ScreenCase{"SineAboveOne", "", "5", "1", "2", "NAT. NUMBER =      5.00000", kNoSineHasIt},
    // 10 to the power 400 is beyond the range of a double, not of the
    // tangent: its angle is 90 degrees to the tenth of a minute.
    ScreenCase{"LogarithmOf400",
               "",
               "400",
               "2",
               "4",
               "LOG NUMBER =    400.00000",
               {"ARC TAN =", "  90°00.0', OR  270°00.0', PAGE TOP",
                "  90°00.0', OR  270°00.0', PAGE BOTTOM"}},
    ScreenCase{"ChoiceRoundsDownToCosine", "", "0.5", "1", "7.4", "NAT. NUMBER =      0.50000",
               kCosineOfAHalf},
    ScreenCase{"ChoiceZero", "", "0.5", "1", "0", "NAT. NUMBER =      0.50000", kNoAngles},
    ScreenCase{"ChoiceEmpty", "", "0.5", "1", "", "NAT. NUMBER =      0.50000", kNoAngles},
    ScreenCase{"ChoiceRoundsToEight", "", "0.5", "1", "7.5", "NAT. NUMBER =      0.50000",
               kNoAngles},
    ScreenCase{"ChoiceRoundsToZero", "", "0.5", "1", "0.5", "NAT. NUMBER =      0.50000",
               kNoAngles},
    ScreenCase{"Choice255", "", "0.5", "1", "255", "NAT. NUMBER =      0.50000", kNoAngles},
    ScreenCase{"ElevenPlaces", "11", "123.456789012344", "1", "2",
               "NAT. NUMBER =    123.45678901234", kNoSineHasIt});

// The generic parameter lets one namer serve both case tables. googletest accepts only letters,
// digits and underscores in these names and wants them unique within a suite.
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// Sets the decimal places through menu choice 3 first when the case names
// them.
::testing::AssertionResult setPlaces(PtySession& session, const ScreenCase& c) {
  // Without places the session is left untouched, so the first menu is still waiting for its
  // answer.
  if (*c.places == '\0') return ::testing::AssertionSuccess();
  ScrollingDialogue menu(session, 5, menuPass(" 5", " 1"));
  if (auto shown = menu.shown(); !shown) return shown;
  session.send("3\r");
  // The places prompt is expected from row 1, not below the menu, so it needs a dialogue of its
  // own.
  ScrollingDialogue places(session, 1, {placesPrompt(" 5")});
  if (auto shown = places.shown(); !shown) return shown;
  // The menu that comes next is not awaited here; the dialogue from menuDialogue() has to do that
  // through shown() before anything is typed.
  session.send(std::string(c.places) + "\r");
  return ::testing::AssertionSuccess();
}

// The menu that waits for the choice of the inverse path.
ScrollingDialogue menuDialogue(PtySession& session, const ScreenCase& c) {
  // The first menu starts at row 5 and offers choice 1. After the places were set it starts at row
  // 1 with the new places and the choice 3 just made.
  if (*c.places == '\0') return ScrollingDialogue(session, 5, menuPass(" 5", " 1"));
  return ScrollingDialogue(session, 1, menuPass(placesText(c), " 3"));
}

// Takes the lines by value, so the shared menu constants stay as they are when the prompt is
// appended.
std::vector<std::string> followedBy(std::vector<std::string> lines, std::string_view prompt) {
  lines.emplace_back(prompt);
  return lines;
}

class E2eInverseScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(E2eInverseScreen, PromptsMenusAndTheResultOnAClearedScreen) {
  const ScreenCase& c = GetParam();
  PtySession session(terminalWithShellLine());
  ASSERT_TRUE(setPlaces(session, c));
  ScrollingDialogue dialogue = menuDialogue(session, c);
  ASSERT_TRUE(dialogue.shown());
  ASSERT_TRUE(dialogue.answer("2", {"", std::string(kNumberPrompt)}));
  ASSERT_TRUE(dialogue.answer(c.number, followedBy(kNotationMenu, kInverseChoicePrompt)));
  ASSERT_TRUE(dialogue.answer(c.kind, followedBy(kFunctionMenu, kInverseChoicePrompt)));

  // Sent directly and not through answer(), because the result replaces the screen from row 1
  // instead of continuing below the dialogue.
  session.send(std::string(c.function) + "\r");
  const std::vector<std::string> result = resultScreen(c.echo, c.angles);
  ASSERT_TRUE(session.waitForRows(1, clearedScreen(result))) << session.dump();
  EXPECT_EQ(session.cursor(),
            (CursorPosition{static_cast<int>(result.size()), columnBehind(kPressEnter)}))
      << session.dump();

  session.send("\r");
  // Back in the menu, the choice offered is the 2 just made, and the places are those of the case.
  EXPECT_TRUE(session.waitForRows(1, clearedScreen(menuPass(placesText(c), " 2"))))
      << session.dump();
  EXPECT_EQ(session.cursor(), (CursorPosition{7, columnBehind(choicePrompt(" 2"))}))
      << session.dump();
}

INSTANTIATE_TEST_SUITE_P(Screens, E2eInverseScreen, kScreenCases, kCaseName);

// Letters after the digits and a blank between digits are refused; blanks around a number are not.
// 1e999 is refused as well, but reports Overflow first. The result at the end is that of a plain
// 0.5, so the refused entries leave nothing behind.
TEST(E2eInverse, RefusedNumbersAreAskedForAgainWithTheWholePrompt) {
  PtySession session(terminalWithShellLine());
  ScrollingDialogue dialogue(session, 5, menuPass(" 5", " 1"));
  ASSERT_TRUE(dialogue.shown());
  ASSERT_TRUE(dialogue.answer("2", {"", std::string(kNumberPrompt)}));
  ASSERT_TRUE(dialogue.answer("12abc", {"", "Redo from start", std::string(kNumberPrompt)}));
  ASSERT_TRUE(dialogue.answer("12 34", {"", "Redo from start", std::string(kNumberPrompt)}));
  ASSERT_TRUE(
      dialogue.answer("1e999", {"", "Overflow", "Redo from start", std::string(kNumberPrompt)}));
  ASSERT_TRUE(dialogue.answer(" 0.5 ", followedBy(kNotationMenu, kInverseChoicePrompt)));
  ASSERT_TRUE(dialogue.answer("1", followedBy(kFunctionMenu, kInverseChoicePrompt)));
  session.send("2\r");
  EXPECT_TRUE(session.waitForRows(
      1, clearedScreen(resultScreen("NAT. NUMBER =      0.50000", kSineOfAHalf))))
      << session.dump();
}

// A function choice that ends the program with an error report instead of a result screen.
struct StopCase {
  const char* name;
  const char* number;
  const char* kind;
  const char* function;  // empty when the stop comes before the function menu
  const char* message;
  // The number that the report gives after "in line".
  int section;
  int status;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

// -1 and 256 lie just outside the accepted 0 to 255 on either side. 40000 is refused too, but with
// another message and so another exit status.
const auto kStopCases =
    testing::Values(StopCase{"ChoiceMinusOne", "0.5", "1", "-1", "Illegal function call", 275, 5},
                    StopCase{"Choice256", "0.5", "1", "256", "Illegal function call", 275, 5},
                    StopCase{"Choice40000", "0.5", "1", "40000", "Overflow", 275, 6});

class E2eInverseStop : public testing::TestWithParam<StopCase> {};

TEST_P(E2eInverseStop, ReportThenWaitsForAKeyAndExitsWithTheCode) {
  const StopCase& c = GetParam();
  PtySession session(terminalWithShellLine());
  ScrollingDialogue dialogue(session, 5, menuPass(" 5", " 1"));
  ASSERT_TRUE(dialogue.shown());
  ASSERT_TRUE(dialogue.answer("2", {"", std::string(kNumberPrompt)}));
  ASSERT_TRUE(dialogue.answer(c.number, followedBy(kNotationMenu, kInverseChoicePrompt)));

  // Rows 19 and 20 hold the notation choice and the empty line below it;
  // after a function choice the screen holds the echo line only.
  int reportRow = 21;
  if (*c.function == '\0') {
    session.send(std::string(c.kind) + "\r");
  } else {
    ASSERT_TRUE(dialogue.answer(c.kind, followedBy(kFunctionMenu, kInverseChoicePrompt)));
    session.send(std::string(c.function) + "\r");
    // Rows 1 to 3 are the empty row, the echo and the empty row that a result screen also starts
    // with; row 4 is the empty line before the report.
    reportRow = 5;
  }
  // The key prompt stands below the report, so the report is on the screen once this text is seen.
  ASSERT_TRUE(session.waitForText(kHitAnyKey)) << session.dump();
  if (*c.function == '\0') {
    EXPECT_EQ(session.row(19), std::string(kInverseChoicePrompt) + c.kind) << session.dump();
    EXPECT_FALSE(session.screenContains(" 1 = HAVERSINE")) << session.dump();
  } else {
    // Row 5 is compared with itself because the report ends in an address that is not fixed; the
    // pattern below checks its text. The other rows must match exactly.
    EXPECT_EQ(session.rows(), clearedScreen({"", "NAT. NUMBER =      0.50000", "", "",
                                             session.row(5), "", std::string(kHitAnyKey)}))
        << session.dump();
  }
  EXPECT_EQ(session.row(reportRow - 1), "") << session.dump();
  EXPECT_TRUE(
      std::regex_match(session.row(reportRow), std::regex(reportPattern(c.message, c.section))))
      << session.dump();
  EXPECT_EQ(session.row(reportRow + 1), "") << session.dump();
  EXPECT_EQ(session.row(reportRow + 2), kHitAnyKey) << session.dump();

  EXPECT_EQ(session.sendUntilExit("x"), exitedWith(c.status)) << session.dump();
  // The report must outlive the program: the same row is matched again after the exit.
  EXPECT_TRUE(
      std::regex_match(session.row(reportRow), std::regex(reportPattern(c.message, c.section))))
      << "the screen is not kept\n"
      << session.dump();
}

INSTANTIATE_TEST_SUITE_P(Stops, E2eInverseStop, kStopCases, kCaseName);

// The dialogue through pipes up to the function choice, each answer sent
// after its prompt has appeared.
::testing::AssertionResult answerUpToTheFunction(PipeSession& session, const ScreenCase& c) {
  // The menu prompt contains the last choice, which is 1 at the start and 3 after the places were
  // set.
  const std::string menuPrompt = choicePrompt(*c.places == '\0' ? " 1" : " 3");
  std::vector<std::pair<std::string, std::string>> steps;
  if (*c.places != '\0') {
    steps.emplace_back(choicePrompt(" 1"), "3");
    steps.emplace_back(placesPrompt(" 5"), c.places);
  }
  steps.emplace_back(menuPrompt, "2");
  steps.emplace_back(kNumberPrompt, c.number);
  // The notation and the function are asked for with the same prompt. This works because expect()
  // moves past what it has matched, so the second step needs a second prompt.
  steps.emplace_back(kInverseChoicePrompt, c.kind);
  steps.emplace_back(kInverseChoicePrompt, c.function);
  for (const auto& [prompt, typed] : steps) {
    if (!session.expect(prompt)) {
      // The failure names the missing prompt and shows the output so far, which the caller's
      // ASSERT_TRUE then prints.
      return ::testing::AssertionFailure() << "no prompt \"" << prompt << "\" in:\n"
                                           << session.output();
    }
    session.send(typed + "\r");
  }
  return ::testing::AssertionSuccess();
}

// The bytes of the same dialogue up to the function choice and its line end.
ExpectedOutput outputUpToTheFunction(const ScreenCase& c) {
  // Must follow the same steps as answerUpToTheFunction(): a prompt or answer changed in one has
  // to change in the other, or the byte comparison fails.
  ExpectedOutput expected;
  expected.bannerAndFirstMenu();
  if (*c.places != '\0') {
    expected.answer("3").text(placesPrompt(" 5")).answer(c.places);
    // With "11" places this is the menu showing " 11" and the last choice " 3".
    expected.linesToPrompt(menuPass(placesText(c), " 3"));
  }
  expected.answer("2").line().text(kNumberPrompt).answer(c.number);
  expected.lines(kNotationMenu).text(kInverseChoicePrompt).answer(c.kind);
  expected.lines(kFunctionMenu).text(kInverseChoicePrompt).answer(c.function);
  return expected;
}

class E2eInversePipe : public testing::TestWithParam<ScreenCase> {};

TEST_P(E2eInversePipe, DialogueAndResultAsBytesWithCrLfLineEnds) {
  const ScreenCase& c = GetParam();
  PipeSession session;
  ASSERT_TRUE(answerUpToTheFunction(session, c));
  ASSERT_TRUE(session.expect(kPressEnter)) << session.output();
  session.send("\r");
  ASSERT_TRUE(session.expect(choicePrompt(" 2"))) << session.output();
  // Menu choice 4 ends the program with status 0, so the output is complete when it is compared.
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();

  // Clearing the screen writes nothing into a byte stream.
  ExpectedOutput expected = outputUpToTheFunction(c);
  // The empty answer is the bare Enter that ends the pause.
  expected.linesToPrompt(resultScreen(c.echo, c.angles)).answer("");
  expected.linesToPrompt(menuPass(placesText(c), " 2")).answer("4");
  EXPECT_TRUE(expected.matches(session.output()));
  EXPECT_EQ(session.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, E2eInversePipe, kScreenCases, kCaseName);

TEST(E2eInversePipe, DegreeSignIsWrittenAsUtf8) {
  PipeSession session;
  // The name, echo and angles can stay empty, since answerUpToTheFunction() reads just the places,
  // the number, the notation and the function.
  ASSERT_TRUE(answerUpToTheFunction(session, ScreenCase{"", "", "0.5", "1", "2", "", {}}));
  ASSERT_TRUE(session.expect(kPressEnter)) << session.output();
  // The literal is split after \xB0 because a hex escape takes in every hex digit that follows:
  // the zeros of "00.0'" would become part of it.
  EXPECT_NE(session.output().find("\r\n  30\xC2\xB0"
                                  "00.0', OR  210\xC2\xB0"
                                  "00.0', PAGE TOP\r\n"),
            std::string::npos)
      << session.output();
}

TEST(E2eInversePipe, RefusedNumbersGetRedoFromStart) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1")));
  session.send("2\r");
  // Both refused numbers must bring a new prompt: the next expect() does not accept the one
  // already matched.
  for (const char* refused : {"12abc", "1e999"}) {
    ASSERT_TRUE(session.expect(kNumberPrompt)) << session.output();
    session.send(std::string(refused) + "\r");
  }
  ASSERT_TRUE(session.expect(kNumberPrompt)) << session.output();
  session.send("0.5\r");
  for (const char* typed : {"1", "2"}) {
    ASSERT_TRUE(session.expect(kInverseChoicePrompt)) << session.output();
    session.send(std::string(typed) + "\r");
  }
  ASSERT_TRUE(session.expect(kPressEnter)) << session.output();
  session.send("\r");
  ASSERT_TRUE(session.expect(choicePrompt(" 2"))) << session.output();
  session.send("4\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();

  ExpectedOutput expected;
  expected.bannerAndFirstMenu().answer("2").line().text(kNumberPrompt);
  // An empty line and the message come before the repeated prompt; for 1e999 the Overflow line
  // stands between the two.
  expected.answer("12abc").line().line("Redo from start").text(kNumberPrompt);
  expected.answer("1e999").line().line("Overflow").line("Redo from start").text(kNumberPrompt);
  expected.answer("0.5").lines(kNotationMenu).text(kInverseChoicePrompt).answer("1");
  expected.lines(kFunctionMenu).text(kInverseChoicePrompt).answer("2");
  expected.linesToPrompt(resultScreen("NAT. NUMBER =      0.50000", kSineOfAHalf)).answer("");
  expected.linesToPrompt(menuPass(" 5", " 2")).answer("4");
  EXPECT_TRUE(expected.matches(session.output()));
}

class E2eInversePipeStop : public testing::TestWithParam<StopCase> {};

TEST_P(E2eInversePipeStop, ReportIsTheLastLineAndNothingIsAwaited) {
  const StopCase& c = GetParam();
  PipeSession session;
  // Recasts the stop as a ScreenCase so that the two dialogue helpers can be reused; they do not
  // read the echo or the angles, which stay empty.
  const ScreenCase dialogue{"", "", c.number, c.kind, c.function, "", {}};
  ExpectedOutput expected;
  if (*c.function == '\0') {
    for (const auto& [prompt, typed] :
         {std::pair{choicePrompt(" 1"), "2"}, std::pair{std::string(kNumberPrompt), c.number},
          std::pair{std::string(kInverseChoicePrompt), c.kind}}) {
      ASSERT_TRUE(session.expect(prompt)) << session.output();
      session.send(std::string(typed) + "\r");
    }
    expected.bannerAndFirstMenu().answer("2").line().text(kNumberPrompt).answer(c.number);
    expected.lines(kNotationMenu).text(kInverseChoicePrompt).answer(c.kind);
  } else {
    ASSERT_TRUE(answerUpToTheFunction(session, dialogue));
    expected = outputUpToTheFunction(dialogue);
    // The same opening as a result screen: the function choice is judged after the echo has been
    // written.
    expected.lines({"", "NAT. NUMBER =      0.50000", ""});
  }
  // No key is sent here: through pipes the program must end by itself after the report, whereas on
  // a terminal it waits for one.
  EXPECT_EQ(session.waitForExit(), exitedWith(c.status)) << session.output();
  expected.line().text(std::string(c.message) + " in line " + std::to_string(c.section) +
                       " of module BRASSWK  at address ");
  // The address varies, so it is matched by its form and not by a fixed text. The line end behind
  // it closes the expected output, so a key prompt after the report would fail the match.
  expected.address().line();
  EXPECT_TRUE(expected.matches(session.output()));
  // The report belongs to the standard output; the error stream stays empty even when the program
  // stops with an error.
  EXPECT_EQ(session.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Stops, E2eInversePipeStop, kStopCases, kCaseName);

}  // namespace
}  // namespace brasswick::e2e
