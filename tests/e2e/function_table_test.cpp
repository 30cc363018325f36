// Menu choice 1 from end to end: the angle prompts with their defaults, the
// page of the seven functions, the pause and the menu again, on a terminal
// and with the standard streams redirected.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"
#include "e2e/screens.h"
#include "support/thirty_degree_page.h"

namespace brasswick::e2e {
namespace {

// Runs the function table dialogue and compares what comes back with expected pages held as
// vectors of rows. The terminal tests wait for a prompt before they send its answer, then match
// the finished page from row 1 with the pause added by pageWithPause. The pipe test gives the same
// bare rows to ExpectedOutput and compares one byte stream. The pages for 270 and 390 degrees are
// copies of other pages with a few rows replaced, so a change to a base page reaches them too.
const std::vector<std::string>& kPageFor30Degrees = support::kThirtyDegreePage;

// An entered 0 is taken as 0.1 minute; the cosine there rounds to 1.
const std::vector<std::string> kPageFor0Degrees = {
    "ANGLE =   0°00.1'",
    "",
    "NAT. HAVERSINE =    0.00000",
    "LOG  HAVERSINE = -10. .32539 OR (0) .32539",
    "",
    "NAT. SINE   =     0.00003",
    "LOG  SINE   =  -5. .46373 OR (5) .46373",
    "",
    "NAT. COSEC. = 34377.46771",
    "LOG  COSEC. =   4. .53627 OR (14) .53627",
    "",
    "NAT. TAN.   =     0.00003",
    "LOG  TAN.   =  -5. .46373 OR (5) .46373",
    "",
    "NAT. COTAN. = 34377.46770",
    "LOG  COTAN. =   4. .53627 OR (14) .53627",
    "",
    "NAT. SECANT =     1.00000",
    "LOG  SECANT =   0. .00000 OR (10) .00000",
    "",
    "NAT. COSINE =     1.00000",
    "LOG  COSINE =   0. .00000 OR (10) .00000",
    "",
};

// A quadrant angle gives the page of the angle 0.1 minute inside it, heading
// included: the true values at 89 degrees 59.9 minutes (mpmath, 50 digits).
// The sine's mantissa rounds up to 1 and carries into the characteristic.
const std::vector<std::string> kPageFor90Degrees = {
    "ANGLE =  89°59.9'",
    "",
    "NAT. HAVERSINE =    0.49999",
    "LOG  HAVERSINE = -1. .69896 OR (9) .69896",
    "",
    "NAT. SINE   =     1.00000",
    "LOG  SINE   =   0. .00000 OR (10) .00000",
    "",
    "NAT. COSEC. =     1.00000",
    "LOG  COSEC. =   0. .00000 OR (10) .00000",
    "",
    "NAT. TAN.   = 34377.46770",
    "LOG  TAN.   =   4. .53627 OR (14) .53627",
    "",
    "NAT. COTAN. =     0.00003",
    "LOG  COTAN. =  -5. .46373 OR (5) .46373",
    "",
    "NAT. SECANT = 34377.46771",
    "LOG  SECANT =   4. .53627 OR (14) .53627",
    "",
    "NAT. COSINE =     0.00003",
    "LOG  COSINE =  -5. .46373 OR (5) .46373",
    "",
};

// 270 degrees: 269 degrees 59.9 minutes, whose haversine lies above a half.
std::vector<std::string> pageFor270Degrees() {
  // Besides the heading, just the haversine rows differ from the 90 degree page. Sine and cosine
  // are negative at 269°59.9', yet their rows stay the same, because the page shows magnitudes
  // without a sign.
  std::vector<std::string> page = kPageFor90Degrees;
  page[0] = "ANGLE = 269°59.9'";
  // The haversine is (1 - cos) / 2. The cosine is about -0.00003 here, which gives 0.5000145 and
  // rounds to 0.50001, where 89°59.9' gives 0.4999855 and 0.49999.
  page[2] = "NAT. HAVERSINE =    0.50001";
  page[3] = "LOG  HAVERSINE = -1. .69898 OR (9) .69898";
  return page;
}

// A LOG row holds a characteristic and a mantissa that is kept positive: log 0.5 is -0.30103,
// written as -1 and .69897. The form after OR has 10 added to the characteristic, here 9.
const std::vector<std::string> kPageFor30DegreesWith11Places = {
    "ANGLE =  30°00.0'",
    "",
    "NAT. HAVERSINE =    0.06698729811",
    "LOG  HAVERSINE = -2. .82599246114 OR (8) .82599246114",
    "",
    "NAT. SINE   =     0.50000000000",
    "LOG  SINE   =  -1. .69897000434 OR (9) .69897000434",
    "",
    "NAT. COSEC. =     2.00000000000",
    "LOG  COSEC. =   0. .30102999566 OR (10) .30102999566",
    "",
    "NAT. TAN.   =     0.57735026919",
    "LOG  TAN.   =  -1. .76143937264 OR (9) .76143937264",
    "",
    "NAT. COTAN. =     1.73205080757",
    "LOG  COTAN. =   0. .23856062736 OR (10) .23856062736",
    "",
    "NAT. SECANT =     1.15470053838",
    "LOG  SECANT =   0. .06246936830 OR (10) .06246936830",
    "",
    "NAT. COSINE =     0.86602540378",
    "LOG  COSINE =  -1. .93753063170 OR (9) .93753063170",
    "",
};

// The same rows under another heading.
std::vector<std::string> withHeading(std::vector<std::string> page, std::string heading) {
  // The page is taken by value, so the shared rows keep their own heading. It must not be empty,
  // since front() needs a first row.
  page.front() = std::move(heading);
  return page;
}

// The page, then the pause on row 24.
std::vector<std::string> pageWithPause(std::vector<std::string> page) {
  // The pages spelled out above have 23 rows, a heading, a blank and seven groups of three, which
  // is what puts the appended pause on row 24. A page of another length would move it.
  page.emplace_back(kPressEnter);
  return clearedScreen(std::move(page));
}

// Waits until the cursor stands behind `prompt`, alone on its row.
::testing::AssertionResult waitForPrompt(PtySession& session, std::string_view prompt) {
  // Cursor and row are tested in the same look at the screen, so an answered prompt further up
  // does not count. The row is compared without the prompt's trailing blank, which the column
  // still covers. If the cursor already stands behind the same text the wait ends at once, so it
  // cannot tell a repeated prompt from the first one.
  const bool shown = session.waitFor([&] {
    const CursorPosition at = session.cursor();
    return at.column == columnBehind(prompt) &&
           session.row(at.row) == withoutTrailingBlanks(std::string(prompt));
  });
  if (shown) return ::testing::AssertionSuccess();
  // The screen dump is part of the failure, so callers need not stream it themselves.
  return ::testing::AssertionFailure() << "no prompt \"" << prompt << "\"\n" << session.dump();
}

struct LocaleCase {
  const char* name;
  std::optional<std::string> lang;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name with it instead of
// the raw bytes of the struct. It has to stay in the namespace of the type.
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

const auto kLocales =
    testing::Values(LocaleCase{"Utf8", "C.UTF-8"}, LocaleCase{"Unset", std::nullopt});
// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// within a suite.
const auto kLocaleName = [](const auto& info) { return std::string(info.param.name); };

class E2eFunctionTablePage : public testing::TestWithParam<LocaleCase> {};

TEST_P(E2eFunctionTablePage, DefaultsGiveThePageFor30DegreesThenTheMenuOnAClearedScreen) {
  PtySession session(terminalWithShellLine(Locale{GetParam().lang}));
  ScrollingDialogue dialogue(session, 5, menuPass(" 5", " 1"));
  ASSERT_TRUE(dialogue.shown());
  // The empty answer takes the default choice 1. A blank row comes before the degrees prompt but
  // not before the minutes prompt.
  ASSERT_TRUE(dialogue.answer("", {"", degreesPrompt(" 30")}));
  ASSERT_TRUE(dialogue.answer("", {minutesPrompt(" 0")}));

  // Sent directly and not through the dialogue, because the page starts again at row 1 of a
  // cleared screen and does not follow on below the earlier rows.
  session.send("\r");
  ASSERT_TRUE(session.waitForRows(1, pageWithPause(kPageFor30Degrees))) << session.dump();
  EXPECT_EQ(session.cursor(), (CursorPosition{24, columnBehind(kPressEnter)})) << session.dump();

  session.send("\r");
  EXPECT_TRUE(session.waitForRows(1, clearedScreen(menuPass(" 5", " 1")))) << session.dump();
  // The choice prompt is the seventh and last row of menuPass, and its default is still 1 because
  // 1 was the last choice made.
  EXPECT_EQ(session.cursor(), (CursorPosition{7, columnBehind(choicePrompt(" 1"))}))
      << session.dump();
}

INSTANTIATE_TEST_SUITE_P(Locales, E2eFunctionTablePage, kLocales, kLocaleName);

struct PageCase {
  const char* name;
  const char* places;  // set through menu choice 3 first, or empty
  // An empty string here or in minutes sends Enter alone and so accepts the default, 30 degrees or
  // 0 minutes.
  const char* degrees;
  const char* minutes;
  // Held without the pause, which the test adds.
  std::vector<std::string> page;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

class E2eFunctionTableEdge : public testing::TestWithParam<PageCase> {};

TEST_P(E2eFunctionTableEdge, PageForTheEnteredAngle) {
  const PageCase& c = GetParam();
  PtySession session(terminalWithShellLine());
  ASSERT_TRUE(waitForPrompt(session, choicePrompt(" 1")));
  // The choice prompt offers the last choice made, so it reads 3 after a visit to the decimal
  // places setting.
  std::string choiceDefault = " 1";
  if (*c.places != '\0') {
    session.send("3\r");
    ASSERT_TRUE(waitForPrompt(session, placesPrompt(" 5")));
    session.send(std::string(c.places) + "\r");
    choiceDefault = " 3";
    ASSERT_TRUE(waitForPrompt(session, choicePrompt(choiceDefault)));
  }
  // The 1 is typed out because Enter alone would choose 3 again after the places were set.
  session.send("1\r");
  ASSERT_TRUE(waitForPrompt(session, degreesPrompt(" 30")));
  session.send(std::string(c.degrees) + "\r");
  ASSERT_TRUE(waitForPrompt(session, minutesPrompt(" 0")));
  session.send(std::string(c.minutes) + "\r");
  EXPECT_TRUE(session.waitForRows(1, pageWithPause(c.page))) << session.dump();
}

// In the 390 degree case the values are those of 390 - 360 = 30 degrees, while the heading keeps
// the angle as entered.
INSTANTIATE_TEST_SUITE_P(
    Angles, E2eFunctionTableEdge,
    testing::Values(PageCase{"ZeroDegrees", "", "0", "0", kPageFor0Degrees},
                    PageCase{"NinetyDegrees", "", "90", "", kPageFor90Degrees},
                    PageCase{"TwoHundredSeventyDegrees", "", "270", "", pageFor270Degrees()},
                    // Above 360 the functions are those of the angle less 360.
                    PageCase{"ThreeHundredNinetyDegrees", "", "390", "",
                             withHeading(kPageFor30Degrees, "ANGLE = 390°00.0'")},
                    PageCase{"ElevenPlaces", "11", "", "", kPageFor30DegreesWith11Places}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(E2eFunctionTable, EnteredAngleIsTheNextDefault) {
  PtySession session(terminalWithShellLine());
  ASSERT_TRUE(waitForPrompt(session, choicePrompt(" 1")));
  session.send("1\r");
  ASSERT_TRUE(waitForPrompt(session, degreesPrompt(" 30")));
  session.send("45\r");
  ASSERT_TRUE(waitForPrompt(session, minutesPrompt(" 0")));
  session.send("-30\r");
  ASSERT_TRUE(waitForPrompt(session, kPressEnter));
  // The pause is written after the page, so once its prompt is there row 1 can be read without
  // another wait. 45 degrees and -30 minutes add up to 44°30.0'.
  EXPECT_EQ(session.row(1), "ANGLE =  44°30.0'") << session.dump();
  session.send("\r");
  ASSERT_TRUE(waitForPrompt(session, choicePrompt(" 1")));
  session.send("\r");
  // The defaults are the two numbers as typed, 45 and -30, and not the 44 and 30 of the heading.
  EXPECT_TRUE(waitForPrompt(session, degreesPrompt(" 45")));
  session.send("\r");
  // No blank before the number: the minus sign stands where a positive default has its blank.
  EXPECT_TRUE(waitForPrompt(session, minutesPrompt("-30")));
}

struct OneLineCase {
  const char* name;
  std::string degrees;
  std::string heading;
};

void PrintTo(const OneLineCase& c, std::ostream* out) { *out << '|' << c.name << '|'; }

class E2eFunctionTableOneLine : public testing::TestWithParam<OneLineCase> {};

// Degrees and minutes on one line: the minutes become the minute prompt's
// default, which Enter accepts.
TEST_P(E2eFunctionTableOneLine, MinutesAfterTheDegreesAreTheMinutesDefault) {
  const OneLineCase& c = GetParam();
  // The degree sign is typed as UTF-8 bytes, so the locale is fixed to a UTF-8 one.
  PtySession session(terminalWithShellLine(Locale{"C.UTF-8"}));
  ASSERT_TRUE(waitForPrompt(session, choicePrompt(" 1")));
  session.send("1\r");
  ASSERT_TRUE(waitForPrompt(session, degreesPrompt(" 30")));
  session.send(c.degrees + "\r");
  // The default 13.4 instead of 0 shows that the line was split. The three spellings share these
  // numbers, so the same checks serve them.
  ASSERT_TRUE(waitForPrompt(session, minutesPrompt(" 13.4")));
  session.send("\r");
  ASSERT_TRUE(waitForPrompt(session, kPressEnter));
  EXPECT_EQ(session.row(1), c.heading) << session.dump();
  session.send("\r");
  ASSERT_TRUE(waitForPrompt(session, choicePrompt(" 1")));
  session.send("\r");
  // The next visit offers degrees and minutes apart again, 47 here and 13.4 at the prompt after
  // it.
  EXPECT_TRUE(waitForPrompt(session, degreesPrompt(" 47")));
  session.send("\r");
  EXPECT_TRUE(waitForPrompt(session, minutesPrompt(" 13.4")));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, E2eFunctionTableOneLine,
    testing::Values(OneLineCase{"Blank", "47 13.4", "ANGLE =  47°13.4'"},
                    OneLineCase{"DegreeAndMinuteSigns", "47°13.4'", "ANGLE =  47°13.4'"},
                    OneLineCase{"SignsAndBlanks", "47° 13.4 '", "ANGLE =  47°13.4'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(E2eFunctionTable, TwoNumbersAtTheMinutePromptAreRefused) {
  PtySession session(terminalWithShellLine());
  ASSERT_TRUE(waitForPrompt(session, choicePrompt(" 1")));
  session.send("1\r");
  ASSERT_TRUE(waitForPrompt(session, degreesPrompt(" 30")));
  session.send("\r");
  ASSERT_TRUE(waitForPrompt(session, minutesPrompt(" 0")));
  session.send("12 34\r");
  // The question is asked again with a bare question mark, without the minutes text or its
  // default.
  ASSERT_TRUE(waitForPrompt(session, "? ")) << session.dump();
  // The first menu fills rows 5 to 11, a blank and the degrees prompt take 12 and 13, so the
  // minutes prompt is on row 14. The last row is given without its trailing blank.
  EXPECT_TRUE(session.waitForRows(14, {minutesPrompt(" 0") + "12 34", "", "Redo from start", "?"}))
      << session.dump();
  // Only the minutes are asked for again; the 30 degrees already accepted stay, which gives
  // 30°05.0'.
  session.send("5\r");
  ASSERT_TRUE(waitForPrompt(session, kPressEnter));
  EXPECT_EQ(session.row(1), "ANGLE =  30°05.0'") << session.dump();
}

class E2eFunctionTablePipe : public testing::TestWithParam<LocaleCase> {};

TEST_P(E2eFunctionTablePipe, PageAsBytesWithCrLfLineEnds) {
  PipeOptions options;
  options.locale.lang = GetParam().lang;
  PipeSession session(options);
  // Each answer goes in after its prompt: keys typed ahead are thrown away.
  for (const std::string& prompt :
       {choicePrompt(" 1"), degreesPrompt(" 30"), minutesPrompt(" 0"), std::string(kPressEnter)}) {
    ASSERT_TRUE(session.expect(prompt)) << session.output();
    session.send("\r");
  }
  ASSERT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
  session.send("4\r");
  // The program is let run to its end first, so that the comparison below covers the complete
  // output.
  EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();

  // Clearing the screen writes nothing into a byte stream.
  ExpectedOutput expected;
  // The transcript is built in the order of the dialogue, with an empty answer for each Enter sent
  // above.
  expected.bannerAndFirstMenu().answer("");
  expected.line().text(degreesPrompt(" 30")).answer("");
  expected.text(minutesPrompt(" 0")).answer("");
  expected.line().lines(kPageFor30Degrees).text(kPressEnter).answer("");
  expected.linesToPrompt(menuPass(" 5", " 1")).answer("4");
  EXPECT_TRUE(expected.matches(session.output()));
  // Pins the degree sign to its two UTF-8 bytes, with LANG set or unset. The literal is split
  // after B0 because a hex escape takes in the hex digits that follow it, and would swallow the
  // zeros of the minutes.
  EXPECT_NE(session.output().find("ANGLE =  30\xC2\xB0"
                                  "00.0'\r\n"),
            std::string::npos)
      << session.output();
  EXPECT_EQ(session.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, E2eFunctionTablePipe, kLocales, kLocaleName);

}  // namespace
}  // namespace brasswick::e2e
