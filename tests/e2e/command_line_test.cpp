// The command line from end to end: the one-shot page, arc and table beside
// the dialogue's own screens for the same inputs, the batch dialogue beside
// the same answers typed at the prompts, the usage, the version, and every
// refused command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pipe_session.h"
#include "e2e/pty_session.h"
#include "e2e/screens.h"
#include "support/text_lines.h"
#include "support/thirty_degree_page.h"

namespace brasswick::e2e {
namespace {

// Drops a carriage return only where a line feed follows directly, so "A\r\nB" becomes "A\nB". A
// carriage return on its own, even the last byte, stays in the result and makes a comparison with
// the command's output fail instead of being hidden.
std::string withLineFeeds(std::string_view crlf) {
  std::string out;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') continue;
    out += crlf[i];
  }
  return out;
}

// The dialogue on redirected streams, answering each prompt once it has
// appeared; sets the decimal places first unless they are 5.
class Dialogue {
 public:
  // Choice 3 of the main menu leads to the decimal places, after which the dialogue is back at the
  // main menu. Callers therefore find the session at the main menu with either kind of places.
  explicit Dialogue(const std::string& places) {
    if (places != "5") {
      answer(choicePrompt(" 1"), "3");
      answer("DECIMAL PLACES (5,7,9,11)", places);
    }
  }

  ::testing::AssertionResult answer(std::string_view prompt, std::string_view typed) {
    // The prompt has to be seen before anything is sent, so an answer cannot land in an earlier
    // question. The result is an AssertionResult, so a caller can stop with ASSERT_TRUE or go on
    // with EXPECT_TRUE, and a failure carries the whole output so far.
    if (!session_.expect(prompt)) {
      return ::testing::AssertionFailure() << "no \"" << prompt << "\" in\n" << session_.output();
    }
    // The Enter key arrives as a carriage return, so that is what ends each typed answer.
    session_.send(std::string(typed) + "\r");
    return ::testing::AssertionSuccess();
  }

  // The output from the last occurrence of `first` up to the pause, with LF
  // line ends, without the empty line above the pause.
  std::string screenUpToPause(std::string_view first) {
    EXPECT_TRUE(session_.expect(kPressEnter)) << session_.output();
    const std::string& output = session_.output();
    // Both searches run backwards from the end, because the output also holds menus and earlier
    // prompts. The last pause is found first, then the last `first` that does not lie behind it.
    const std::size_t pause = output.rfind(kPressEnter);
    std::size_t start = output.rfind(first, pause);
    // Moves back to the start of the line that holds `first`, so "NUMBER =" also takes in the
    // "NAT. " before it. If no line feed comes before, rfind gives npos, and adding 1 wraps to 0,
    // the start of the output.
    start = output.rfind('\n', start) + 1;
    std::string screen = withLineFeeds(output.substr(start, pause - start));
    // The screen ends in the last line's own line feed and that of the empty line. Removing one of
    // them leaves "...\n", which is how the command ends its output.
    if (screen.ends_with("\n\n")) screen.pop_back();
    // Enter leaves the pause, and choice 4 at the main menu ends the program. After this the
    // session is over, so a Dialogue can give only one screen.
    session_.send("\r");
    // The first 13 characters are "ENTER CHOICE ", without the default in brackets behind them, so
    // the wait does not depend on which choice the menu offers by then.
    EXPECT_TRUE(answer(choicePrompt(" 1").substr(0, 13), "4"));
    EXPECT_EQ(session_.waitForExit(), exitedWith(0));
    return screen;
  }

 private:
  PipeSession session_;
};

// Runs a program of its own for each page, so no default left by an earlier angle can slip into
// the next. The checks are EXPECT_TRUE because the ASSERT macros return without a value and cannot
// be used in a function that returns a string.
std::string dialoguePage(const std::string& degrees, const std::string& minutes,
                         const std::string& places) {
  Dialogue dialogue(places);
  EXPECT_TRUE(dialogue.answer("ENTER CHOICE ", "1"));
  EXPECT_TRUE(dialogue.answer("ENTER ANGLE (DEG)", degrees));
  EXPECT_TRUE(dialogue.answer("ENTER ANGLE (MIN)", minutes));
  return dialogue.screenUpToPause("ANGLE =");
}

// The two parts stay text, exactly as typed. The dialogue gets them as two answers and the command
// gets them joined, so {"47", "13.4"} becomes "47:13.4" and no rounding in the test can come
// between the two.
struct PageCase {
  const char* degrees;
  const char* minutes;
};

// GoogleTest finds this by the namespace of the type and uses it to name the parameter in a
// failure. Without it the report would show the bytes of the struct. The same holds for the other
// PrintTo functions below.
void PrintTo(const PageCase& c, std::ostream* out) { *out << c.degrees << "/" << c.minutes; }

class E2ePageCommand : public testing::TestWithParam<std::tuple<PageCase, const char*>> {};

// The dialogue serves as the reference here. The command's output must match it byte for byte once
// the line ends are alike, with nothing on standard error.
TEST_P(E2ePageCommand, IsThePageTheDialogueShows) {
  const auto& [angle, places] = GetParam();
  const std::string expected = dialoguePage(angle.degrees, angle.minutes, places);
  const RunResult page =
      runWords({"page", std::string(angle.degrees) + ":" + angle.minutes, "--places", places});
  EXPECT_EQ(page.status, exitedWith(0)) << page.errors;
  EXPECT_EQ(page.errors, "");
  EXPECT_EQ(page.output, expected);
  // Guards against two equal but cut-off pages, since the comparison above would also pass if both
  // sides were short.
  EXPECT_EQ(linesOf(page.output).size(), 22u) << page.output;
}

// Combine pairs each of the 11 angles with both numbers of places, which makes 22 tests. The
// angles take in the quarter turns, where some functions have no finite value, the last tenth of a
// minute before a full circle, and 725 degrees, which lies beyond two circles.
INSTANTIATE_TEST_SUITE_P(
    Angles, E2ePageCommand,
    testing::Combine(testing::Values(PageCase{"30", "0"}, PageCase{"47", "13.4"},
                                     PageCase{"0", "0"}, PageCase{"90", "0"}, PageCase{"180", "0"},
                                     PageCase{"270", "0"}, PageCase{"359", "59.9"},
                                     PageCase{"120", "30"}, PageCase{"45", "0"},
                                     PageCase{"0", "0.1"}, PageCase{"725", "0"}),
                     testing::Values("5", "11")));

// Compares with a page written out in the test support instead of with the dialogue. A change that
// alters the command and the dialogue alike passes the comparison above but fails here.
TEST(E2ePageCommandSpot, ThirtyDegreesWithFivePlaces) {
  const RunResult page = runWords({"page", "30"});
  std::vector<std::string> expected = support::kThirtyDegreePage;
  expected.pop_back();  // the empty line above the pause
  EXPECT_EQ(linesOf(page.output), expected);
  // The list of lines does not show how the last one ends, so the final line feed is checked on
  // the raw output, as is the lack of carriage returns.
  EXPECT_EQ(page.output.back(), '\n');
  EXPECT_EQ(page.output.find('\r'), std::string::npos);
}

// Every way of writing 47 degrees 13.4 minutes gives the same page.
class E2ePageAngleForms : public testing::TestWithParam<const char*> {};

TEST_P(E2ePageAngleForms, GiveTheSamePage) {
  // Being static, the reference page is produced once, by the first form that runs, and shared by
  // the other forms tested in the same process.
  static const std::string expected = runWords({"page", "47:13.4"}).output;
  const RunResult page = runWords({"page", GetParam()});
  EXPECT_EQ(page.status, exitedWith(0)) << page.errors;
  EXPECT_EQ(page.output, expected);
  // The heading is checked as well, because equal pages alone would not show that the angle was
  // understood. It has no sign, so the forms with a minus sign must give the page of the positive
  // angle.
  EXPECT_NE(page.output.find("ANGLE =  47°13.4'"), std::string::npos) << page.output;
}

// The forms cover the degree sign, a space or a colon as separator, spaces around the parts, a
// missing minute mark and a leading minus sign. The last is minutes alone: 47 * 60 + 13.4 =
// 2833.4.
INSTANTIATE_TEST_SUITE_P(Forms, E2ePageAngleForms,
                         testing::Values("47°13.4'", "47°13.4", "47 13.4", " 47 : 13.4 ",
                                         "47:13.4'", "-47:13.4", "-47 13.4", "-47°13.4'",
                                         "2833.4'"));

// The dialogue on a terminal shows the same rows from the top of its page.
TEST(E2ePageCommandOnTerminal, RowsOfTheTerminalPage) {
  // The expected rows come from the command, so this ties the terminal screen to the same text as
  // the tests on redirected streams. Each prompt is awaited before its answer is sent, and a
  // missing one stops the test with a dump of the screen.
  const std::vector<std::string> page = linesOf(runWords({"page", "47:13.4"}).output);
  PtySession session;
  ASSERT_TRUE(session.waitForText("ENTER CHOICE  [ 1 ] ?")) << session.dump();
  session.send("1\r");
  ASSERT_TRUE(session.waitForText("ENTER ANGLE (DEG)")) << session.dump();
  session.send("47\r");
  ASSERT_TRUE(session.waitForText("ENTER ANGLE (MIN)")) << session.dump();
  session.send("13.4\r");
  ASSERT_TRUE(session.waitForText("PRESS ENTER TO CONTINUE ?")) << session.dump();
  EXPECT_TRUE(session.waitForRows(1, page)) << session.dump();
}

// One inverse lookup told in two ways: the command takes words for function and notation, the
// dialogue takes menu numbers. A row is right only if both name the same thing; "sin" must stand
// with "2", and "tabular" with "3".
struct ArcCase {
  const char* function;  // as the command names it
  const char* choice;    // its number in the function menu
  const char* value;
  const char* notation;  // as the command names it
  const char* kind;      // its number in the notation menu
};

void PrintTo(const ArcCase& c, std::ostream* out) {
  *out << c.function << " " << c.value << " " << c.notation;
}

class E2eArcCommand : public testing::TestWithParam<std::tuple<ArcCase, const char*>> {};

TEST_P(E2eArcCommand, IsTheResultTheDialogueShows) {
  const auto& [arc, places] = GetParam();
  Dialogue dialogue(places);
  ASSERT_TRUE(dialogue.answer("ENTER CHOICE ", "2"));
  ASSERT_TRUE(dialogue.answer(kNumberPrompt, arc.value));
  // The notation menu and the function menu ask with the same prompt text, so only the order of
  // these two answers tells them apart. The notation comes first, and swapping the lines would
  // pick a different function and notation without any prompt failing.
  ASSERT_TRUE(dialogue.answer(kInverseChoicePrompt, arc.kind));
  ASSERT_TRUE(dialogue.answer(kInverseChoicePrompt, arc.choice));
  // The search text is the part that "NAT. NUMBER =" and "LOG NUMBER =" have in common, and the
  // screen is taken from the start of that line. With the insertion below, "NAT. NUMBER =
  // 0.50000" becomes "NAT. NUMBER =      0.50000  (natural)".
  std::string expected = dialogue.screenUpToPause("NUMBER =");
  // The command's echo names the notation it read the value in.
  expected.insert(expected.find('\n'), std::string("  (") + arc.notation + ")");

  const RunResult result =
      runWords({"arc", arc.function, arc.value, "-n", arc.notation, "-p", places});
  EXPECT_EQ(result.status, exitedWith(0)) << result.errors;
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.output, expected);
  // Five lines are the number, an empty line, the heading and two lines of angles.
  EXPECT_EQ(linesOf(result.output).size(), 5u) << result.output;
}

// The function names appear in short, long and capital spellings, since the command accepts them
// all. The values include both ends of the range: a cotangent of 1e300, and a cosine whose
// logarithm is -400, which is smaller than a double can hold as a plain number. Twelve cases at
// two numbers of places give 24 tests.
INSTANTIATE_TEST_SUITE_P(
    Values, E2eArcCommand,
    testing::Combine(testing::Values(ArcCase{"sine", "2", "0.5", "natural", "1"},
                                     ArcCase{"sin", "2", "9.69897", "tabular", "3"},
                                     ArcCase{"SINE", "2", "-1.69897", "log", "2"},
                                     ArcCase{"hav", "1", "0.5", "natural", "1"},
                                     ArcCase{"tangent", "4", "0.5", "log", "2"},
                                     ArcCase{"cosec", "3", "2", "natural", "1"},
                                     ArcCase{"csc", "3", "-3", "natural", "1"},
                                     ArcCase{"secant", "6", "-2", "natural", "1"},
                                     ArcCase{"cotan", "5", "1e300", "natural", "1"},
                                     ArcCase{"cot", "5", "8.7", "tabular", "3"},
                                     ArcCase{"cosine", "7", "1", "natural", "1"},
                                     ArcCase{"cos", "7", "-400", "log", "2"}),
                     testing::Values("5", "11")));

// The exact text, independent of the dialogue. The four angles are those whose sine has the size
// 0.5: 30, 180 - 30 = 150, 180 + 30 = 210 and 360 - 30 = 330.
TEST(E2eArcCommandSpot, SineOfAHalf) {
  const RunResult result = runWords({"arc", "sine", "0.5"});
  EXPECT_EQ(result.output,
            "NAT. NUMBER =      0.50000  (natural)\n"
            "\n"
            "ARC SINE =\n"
            "  30°00.0', OR  210°00.0', PAGE TOP\n"
            " 150°00.0', OR  330°00.0', PAGE BOTTOM\n");
}

TEST(E2eArcCommandSpot, ReadsTheLogarithmsAsThePageWritesThem) {
  // The sine of 30° on the page: "-1. .69897 OR (9) .69897".
  const RunResult result = runWords({"arc", "sine", "-1. .69897", "(9) .69897", "--csv"});
  EXPECT_EQ(result.status, exitedWith(0)) << result.errors;
  EXPECT_EQ(result.output,
            "30.00000,210.00000,150.00000,330.00000\n"
            "30.00000,210.00000,150.00000,330.00000\n");
  // The echo shows that the bracketed form was taken as tabular and joined to one number, which
  // the equal rows above could not show.
  const RunResult echoed = runWords({"arc", "sine", "(9) .69897"});
  EXPECT_TRUE(echoed.output.starts_with("LOG NUMBER =      9.69897  (tabular)\n")) << echoed.output;
}

// The natural value and the tabular logarithm of one row, as the page for
// the same angle writes them.
struct RowFields {
  // The angle keeps its leading spaces, because the page and the table write it in the same width.
  // The two values are trimmed, because their columns differ in width.
  std::string angle;
  std::string natural;
  std::string tabular;  // "9.69897"
};

// Removes leading spaces only; trailing ones stay. Text that is empty or all spaces gives an empty
// string, since find_first_not_of then returns npos, which must not reach substr.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string()
                                         : std::string(text.substr(first, text.size() - first));
}

// Picks three values out of the page by how its lines begin. The label follows "NAT. " or "LOG  "
// directly, so "SINE" does not match the cosine's line. The second prefix has two spaces because
// the page lines both words up. A line that is not found leaves its field empty, and the
// comparison then fails.
RowFields fromPage(const std::string& page, const std::string& label) {
  RowFields fields;
  for (const std::string& line : linesOf(page)) {
    if (line.starts_with("ANGLE =")) fields.angle = line.substr(7);
    if (line.starts_with("NAT. " + label))
      fields.natural = trimmed(line.substr(line.find("= ") + 2));
    if (line.starts_with("LOG  " + label)) {
      // "-1. .69897 OR (9) .69897": the tabular characteristic and mantissa.
      const std::size_t open = line.find('(');
      // The search for the closing bracket starts at the opening one. In the example the text
      // between them is "9" and the text two characters after the closing bracket is ".69897",
      // which join to "9.69897" as the table writes it.
      const std::size_t close = line.find(") ", open);
      fields.tabular = line.substr(open + 1, close - open - 1) + line.substr(close + 2);
    }
  }
  return fields;
}

RowFields fromRow(const std::string& row) {
  // The angle takes 10 characters, the degree sign two bytes of them.
  RowFields fields;
  fields.angle = row.substr(0, 11);
  // After the angle the row holds two numbers with spaces between. For "  30°00.0'      0.50000
  // 9.69897" the rest is "0.50000   9.69897"; the first space ends the natural value, and the
  // trimmed remainder is the logarithm.
  const std::string rest = trimmed(row.substr(11));
  const std::size_t gap = rest.find(' ');
  fields.natural = rest.substr(0, gap);
  fields.tabular = trimmed(rest.substr(gap));
  return fields;
}

// The function is the word given to the command, while the label is what the page prints, and they
// can differ: "csc" is found under "COSEC".
struct RowCase {
  const char* function;
  const char* label;  // the start of its rows' labels on the page
  const char* angle;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.function << " " << c.angle; }

class E2eTableRow : public testing::TestWithParam<std::tuple<RowCase, const char*>> {};

TEST_P(E2eTableRow, HoldsTheValuesOfThePage) {
  const auto& [c, places] = GetParam();
  // The same angle as FROM and TO gives a table of a single row, so the output is the heading and
  // that row.
  const RunResult table = runWords({"table", c.function, c.angle, c.angle, "-p", places});
  ASSERT_EQ(table.status, exitedWith(0)) << table.errors;
  const std::vector<std::string> lines = linesOf(table.output);
  // Must stop the test on failure, because lines[0] and lines[1] are read next and would not
  // exist.
  ASSERT_EQ(lines.size(), 2u) << table.output;
  EXPECT_NE(lines[0].find(c.label), std::string::npos) << lines[0];

  const RowFields page = fromPage(runWords({"page", c.angle, "-p", places}).output, c.label);
  const RowFields row = fromRow(lines[1]);
  EXPECT_EQ(row.angle, page.angle);
  EXPECT_EQ(row.natural, page.natural);
  EXPECT_EQ(row.tabular, page.tabular);
}

// Each of the seven functions is checked once at each number of places. The angles include very
// large values, such as the cosecant of a tenth of a minute, about 34377, and the tangent of
// 89°59', about 3438, where the columns are at their fullest.
INSTANTIATE_TEST_SUITE_P(Rows, E2eTableRow,
                         testing::Combine(testing::Values(RowCase{"haversine", "HAVERSINE", "30"},
                                                          RowCase{"sin", "SINE", "47:13.4"},
                                                          RowCase{"csc", "COSEC", "0:0.1"},
                                                          RowCase{"tan", "TAN", "89:59"},
                                                          RowCase{"cot", "COTAN", "12:34.5"},
                                                          RowCase{"sec", "SECANT", "200"},
                                                          RowCase{"cos", "COSINE", "300:0.3"}),
                                          testing::Values("5", "11")));

// With no step given the table goes minute by minute. 360 * 60 = 21600 steps make 21601 rows, as
// both ends are included, and the heading makes 21602 lines.
TEST(E2eTable, EveryMinuteOfTheCircle) {
  const RunResult table = runWords({"table", "sine", "0", "360"});
  EXPECT_EQ(table.status, exitedWith(0)) << table.errors;
  const std::vector<std::string> lines = linesOf(table.output);
  ASSERT_EQ(lines.size(), 21602u);
  EXPECT_EQ(lines[0], "     ANGLE    NAT. SINE  LOG SINE");
  EXPECT_EQ(lines[1801], "  30°00.0'      0.50000   9.69897");
  EXPECT_EQ(lines[21601].substr(0, 11), " 360°00.0'");
}

// The step counts minutes even though the limits are in degrees and minutes. From 59°50' by 10 the
// rows are 59°50', 60°00' and 60°10', so the table has to carry over into the next degree and
// still reach TO.
TEST(E2eTable, StepsInMinutesFromDegreesAndMinutes) {
  const RunResult table = runWords({"table", "cos", "59:50", "60:10", "-s", "10"});
  const std::vector<std::string> lines = linesOf(table.output);
  ASSERT_EQ(lines.size(), 4u) << table.output;
  EXPECT_EQ(lines[1].substr(0, 11), "  59°50.0'");
  EXPECT_EQ(lines[2], "  60°00.0'      0.50000     9.69897");
  EXPECT_EQ(lines[3].substr(0, 11), "  60°10.0'");
}

// Unlike the printed table, the CSV gives the angle in decimal degrees and the true logarithm,
// without the 10 added. 29:59 is 29 + 59/60 = 29.9833333, and the logarithm of 0.5 is -0.3010300,
// not 9.6989700.
TEST(E2eTable, CsvHasPlainDecimals) {
  const RunResult table = runWords({"table", "sine", "29:59", "30:00", "--csv", "-p", "7"});
  EXPECT_EQ(table.status, exitedWith(0)) << table.errors;
  EXPECT_EQ(table.output,
            "degrees,sine,log10_sine\n"
            "29.9833333,0.4997481,-0.3012489\n"
            "30.0000000,0.5000000,-0.3010300\n");
}

// The cosine of one minute falls short of 1 by about 4.2e-8, so its logarithm is about -1.8e-8.
// Rounded to five places that is zero from below, which plain formatting would write as
// "-0.00000".
TEST(E2eTable, CsvWritesALogarithmThatRoundsToZeroWithoutASign) {
  const RunResult table = runWords({"table", "cosine", "0:1", "0:2", "--csv"});
  EXPECT_EQ(table.status, exitedWith(0)) << table.errors;
  EXPECT_EQ(table.output,
            "degrees,cosine,log10_cosine\n"
            "0.01667,1.00000,0.00000\n"
            "0.03333,1.00000,0.00000\n");
}

// The same answers in one file and typed one after another at the prompts.
constexpr std::string_view kAnswers[] = {
    "1", "",    "",     "",       // the page for 30 degrees and its pause
    "1", "47",  "13.4", "",       // the page for 47°13.4'
    "2", "0.5", "1",    "2", "",  // the arc sine of 0.5
    "3", "7",                     // seven places
    "1", "",    "",     "",       // the page for 47°13.4' with seven places
    "4"};

// Types the answers one by one and returns the whole transcript. Waiting for "? " is enough,
// because each question and each pause ends in it. An empty answer is Enter alone and takes the
// value offered, which is how the last page gets 47°13.4' again.
std::string typedAtThePrompts() {
  PipeSession session;
  for (std::string_view answer : kAnswers) {
    EXPECT_TRUE(session.expect("? ")) << session.output();
    session.send(std::string(answer) + "\r");
  }
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  return withLineFeeds(session.output());
}

class E2eBatch : public testing::TestWithParam<const char*> {};

TEST_P(E2eBatch, TranscriptIsTheDialogueOfTheSameAnswers) {
  std::string input;
  // The parameter is the line end, put after each answer, the empty ones too. The whole input is
  // ready before the program starts, so nothing here waits for a prompt.
  for (std::string_view answer : kAnswers) input += std::string(answer) + GetParam();
  const RunResult batch = runWords({"--batch"}, input);
  EXPECT_EQ(batch.status, exitedWith(0)) << batch.output;
  // The transcripts are equal only if the batch run also writes the answers after their prompts.
  // The checks below make sure that carriage returns in the input do not reach the output, and
  // that both the typed angle and the change to seven places took effect.
  EXPECT_EQ(batch.output, typedAtThePrompts());
  EXPECT_EQ(batch.output.find('\r'), std::string::npos);
  EXPECT_NE(batch.output.find("ANGLE =  47°13.4'"), std::string::npos);
  EXPECT_NE(batch.output.find("NAT. SINE   =     0.7340065"), std::string::npos);
}

// A carriage return with a line feed must count as one line end. Taken as two, it would add an
// empty answer after each real one and shift the rest of the dialogue.
INSTANTIATE_TEST_SUITE_P(LineEnds, E2eBatch, testing::Values("\n", "\r", "\r\n"));

// The input stops at the place the name tells. The status is 0 if the program is then at the main
// menu and 62 if it is waiting for anything else.
struct BatchEndCase {
  const char* name;
  const char* input;
  int status;
};

void PrintTo(const BatchEndCase& c, std::ostream* out) { *out << c.name; }

class E2eBatchEnd : public testing::TestWithParam<BatchEndCase> {};

TEST_P(E2eBatchEnd, OnlyAtTheMainMenuIsTheEndNormal) {
  const BatchEndCase& c = GetParam();
  const RunResult batch = runWords({"--batch"}, c.input);
  EXPECT_EQ(batch.status, exitedWith(c.status)) << batch.output;
  const bool reported = batch.output.find("Input past end of file in line ") != std::string::npos;
  // Checks both directions: the message must appear with status 62 and must be absent with status
  // 0.
  EXPECT_EQ(reported, c.status == 62) << batch.output;
  // A normal end leaves the output right after the words of the main menu's prompt, with no line
  // feed added. An error ends with a complete line.
  EXPECT_TRUE(batch.output.ends_with(c.status == 0 ? "ENTER CHOICE " : "\n")) << batch.output;
}

// "1\n\n\n\n" chooses the page, takes both defaults and answers the pause, so the input ends at
// the main menu. "1\n30\n0\n" is one answer short and ends at the pause. In the last case "30" has
// no line end, and that counts as an end inside a question.
INSTANTIATE_TEST_SUITE_P(Ends, E2eBatchEnd,
                         testing::Values(BatchEndCase{"Empty", "", 0},
                                         BatchEndCase{"AfterAPage", "1\n\n\n\n", 0},
                                         BatchEndCase{"AfterPlaces", "3\n9\n", 0},
                                         BatchEndCase{"AtTheDegrees", "1\n", 62},
                                         BatchEndCase{"AtThePause", "1\n30\n0\n", 62},
                                         BatchEndCase{"AtTheNumber", "2\n", 62},
                                         BatchEndCase{"AtTheFunction", "2\n0.5\n1\n", 62},
                                         BatchEndCase{"AtThePlaces", "3\n", 62},
                                         BatchEndCase{"InALine", "1\n30", 62}));

// The single answer 4 ends the program, so the output must finish with that answer and a line
// feed, as it would with the option in full.
TEST(E2eBatchEnd, TheOptionMayBeShortened) {
  for (const char* batch : {"--bat", "--b"}) {
    const RunResult result = runWords({batch}, "4\n");
    EXPECT_EQ(result.status, exitedWith(0)) << result.errors;
    EXPECT_TRUE(result.output.ends_with("] ? 4\n")) << result.output;
  }
}

TEST(E2eBatchEnd, AnUnreadableInputIsAnErrorNotAnEnd) {
  PipeOptions options;
  options.input = InputKind::kPath;
  // A directory can be opened for reading, but reading from it fails. The program has to tell this
  // failure from an end of input, which at the main menu would give status 0.
  options.inputPath = "/";
  options.argv = {calculatorPath(), "--batch"};
  PipeSession session(std::move(options));
  EXPECT_EQ(session.waitForExit(), exitedWith(1)) << session.output();
  EXPECT_EQ(session.errors(), "brasswick: standard input: Is a directory\n");
}

// The columns a line of UTF-8 text takes: one a character.
std::size_t columnsOf(const std::string& line) {
  // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character.
  // The degree sign is the bytes C2 B0: C2 is counted and B0 is not, so it takes one column.
  return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(E2eUsage, TheOverviewListsEveryCommandAndTheExitStatuses) {
  // Help has to win over whatever stands around it: a shortened option, an option without a
  // command, or a word that is no command. None of these may change the status or write to
  // standard error.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"--help"},
                                                {"-h"},
                                                {"--he"},
                                                {"-p", "7", "--help"},
                                                {"bogus", "--help"}}) {
    const RunResult result = runWords(words);
    EXPECT_EQ(result.status, exitedWith(0));
    EXPECT_EQ(result.errors, "");
    // The spaces around the names tie the search to entries of the list. A bare "page" could also
    // be met inside a sentence.
    for (const char* text : {"  page ", "  arc ", "  table ", "  book ", "  sight ", "  track ",
                             "--batch", "--version", "COMMAND --help", "Exit status:",
                             "   2  a command line that cannot be run", "  62  Input past end"}) {
      EXPECT_NE(result.output.find(text), std::string::npos) << text << "\n" << result.output;
    }
  }
}

struct HelpCase {
  std::string command;
  std::vector<std::string> options;  // every option the command takes
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.command; }

class E2eCommandHelp : public testing::TestWithParam<HelpCase> {};

TEST_P(E2eCommandHelp, IsTheCommandsUsageWithEveryOptionInEightyColumns) {
  const HelpCase& c = GetParam();
  // The command may stand before or after the help option. In the third line the shortened option
  // comes before an invalid "-x", which must not be reported any more.
  for (const std::vector<std::string>& words : {std::vector<std::string>{c.command, "--help"},
                                                {"--help", c.command},
                                                {c.command, "30", "--he", "-x"},
                                                {c.command, "-h"}}) {
    const RunResult result = runWords(words);
    EXPECT_EQ(result.status, exitedWith(0)) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(result.output.starts_with("Usage: brasswick " + c.command + " ")) << result.output;
    for (const std::string& option : c.options) {
      EXPECT_NE(result.output.find("  " + option), std::string::npos) << option;
    }
    for (const std::string& line : linesOf(result.output)) {
      EXPECT_LE(columnsOf(line), 80u) << line;
    }
  }
}

// Each text is looked for with two spaces in front, as the start of an entry, and may be only the
// beginning of it. A new option of a command has to be added here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Commands, E2eCommandHelp,
    testing::Values(HelpCase{"page", {"-p, --places=PLACES", "-h, --help"}},
                    HelpCase{"arc", {"-n, --notation=NOTATION", "-p, --places", "--csv", "-h"}},
                    HelpCase{"table", {"-s, --step=MINUTES", "-p, --places", "--csv", "-h"}},
                    HelpCase{"book",
                             {"-f, --functions=LIST", "--haversine", "-s, --step", "--natural",
                              "-p, --places", "--pdf=FILE", "--paper=PAPER", "-h"}},
                    HelpCase{"sight",
                             {"--lha=LHA", "--gha=GHA", "--lon=LON", "--ho=HO", "-p, --places",
                              "--csv", "-h"}},
                    HelpCase{"track", {"-p, --places", "--csv", "-h"}}));

TEST(E2eUsage, TheOverviewFitsEightyColumns) {
  for (const std::string& line : linesOf(runWords({"--help"}).output)) {
    EXPECT_LE(columnsOf(line), 80u) << line;
  }
}

// --help and --version anywhere, whichever comes first; the words around
// them are not read.
TEST(E2eUsage, VersionAnywhereIsTheBuildsVersion) {
  // The first of the two options decides: "--version --help" prints the version, and the check
  // after the loop shows that the reverse order prints the usage. An unknown option or a missing
  // command does not matter in either case.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"--version"},
                                                {"--vers"},
                                                {"page", "30", "--version"},
                                                {"--version", "x"},
                                                {"-p", "7", "--version"},
                                                {"arc", "--bogus", "--version"},
                                                {"--version", "--help"}}) {
    const RunResult result = runWords(words);
    EXPECT_EQ(result.status, exitedWith(0)) << result.errors;
    // The version is written out here, so this line has to change together with the version of the
    // build.
    EXPECT_EQ(result.output, "brasswick 1.3.0\n");
  }
  EXPECT_TRUE(runWords({"--help", "--version"}).output.starts_with("Usage:"));
}

struct BadCase {
  std::vector<std::string> words;
  std::string problem;  // what the message names
  const char* usage;    // the usage the second line points to; "" for a bad value
};

// Puts a bar before each word, so that an empty word or one containing spaces can still be told
// apart in a failure report.
void PrintTo(const BadCase& c, std::ostream* out) {
  for (const std::string& word : c.words) *out << '|' << word;
}

class E2eBadArguments : public testing::TestWithParam<BadCase> {};

// A command line of the wrong shape is followed by the line that points to
// the usage, as GNU tools write it; a bad value is one line alone.
TEST_P(E2eBadArguments, OneLineOnStandardErrorAndStatusTwo) {
  const BadCase& c = GetParam();
  const RunResult result = runWords(c.words);
  EXPECT_EQ(result.status, exitedWith(2));
  EXPECT_EQ(result.output, "");
  const std::vector<std::string> lines = linesOf(result.errors);
  // A case that names a usage expects two lines, the others one. The test stops here on a
  // mismatch, because lines[0] and lines[1] are read below.
  ASSERT_EQ(lines.size(), *c.usage != 0 ? 2u : 1u) << result.errors;
  EXPECT_TRUE(lines[0].starts_with("brasswick: ")) << result.errors;
  EXPECT_NE(lines[0].find(c.problem), std::string::npos) << result.errors;
  if (*c.usage != 0) {
    EXPECT_EQ(lines[1], "Try '" + std::string(c.usage) + " --help' for more information.");
  }
}

// kValue marks a command line of the right shape that holds a bad value, so no usage line may
// follow. kProgram is for cases where no command could be settled on, and the message points to
// the general usage.
constexpr const char* kValue = "";
constexpr const char* kProgram = "brasswick";

// Options before the command are judged by the command that follows, so "-s 2 page 30" is refused
// by page. A shortened option is ambiguous among what is possible at that point: "--h" alone could
// be --help, --haversine or --ho, but after book --ho drops out. "-inf" is read as options because
// no digit or point follows the sign. Ranges are tried just outside their ends, such as 4 and 12
// for the places.
INSTANTIATE_TEST_SUITE_P(
    Cases, E2eBadArguments,
    testing::Values(
        BadCase{{"bogus"}, "unknown command \"bogus\"", kProgram},
        BadCase{{"--bogus"}, "unrecognized option '--bogus'", kProgram},
        BadCase{{"--x=3", "page", "30"}, "unrecognized option '--x=3'", "brasswick page"},
        BadCase{{"--places=7", "foo"}, "unknown command \"foo\"", kProgram},
        BadCase{{"-p", "7"}, "missing command", kProgram},
        BadCase{{"--h"},
                "option '--h' is ambiguous; possibilities: '--help' '--haversine' '--ho'",
                kProgram},
        BadCase{{"book", "30", "--h"},
                "option '--h' is ambiguous; possibilities: '--help' '--haversine'",
                "brasswick book"},
        BadCase{{"sight", "50N", "20S", "--l", "3"},
                "option '--l' is ambiguous; possibilities: '--lha' '--lon'",
                "brasswick sight"},
        BadCase{{"page"}, "page needs an ANGLE", "brasswick page"},
        BadCase{{"page", "30", "-p", "1e999"}, "from 5 to 11, not \"1e999\"", kValue},
        BadCase{{"page", "-inf"}, "invalid option -- 'i'", "brasswick page"},
        BadCase{
            {"page", "30", "--places"}, "option '--places' requires an argument", "brasswick page"},
        BadCase{
            {"page", "30", "--pla"}, "option '--places' requires an argument", "brasswick page"},
        BadCase{{"table", "sine", "0", "1", "--csv=no"},
                "option '--csv' doesn't allow an argument",
                "brasswick table"},
        BadCase{{"-s", "2", "page", "30"}, "invalid option -- 's'", "brasswick page"},
        BadCase{{"--csv", "page", "30"}, "unrecognized option '--csv'", "brasswick page"},
        BadCase{{"arc", "sine", "-1. .69897", "-n", "tabular"},
                "written in the log notation, not tabular",
                kValue},
        BadCase{{"page", "abc"}, "\"abc\" is not a number", kValue},
        BadCase{{"page", "30:abc"}, "\"30:abc\" is not degrees and minutes", kValue},
        BadCase{{"page", "30:1:2"}, "is not degrees and minutes", kValue},
        BadCase{{"page", "30", "-p", "4"}, "from 5 to 11, not \"4\"", kValue},
        BadCase{{"page", "30", "-p", "12"}, "from 5 to 11, not \"12\"", kValue},
        BadCase{{"page", "30", "-p", "5.5"}, "from 5 to 11, not \"5.5\"", kValue},
        BadCase{{"page", "30", "-p"}, "option requires an argument -- 'p'", "brasswick page"},
        BadCase{{"page", "30", "-x"}, "invalid option -- 'x'", "brasswick page"},
        BadCase{{"page", "30", "--csv"}, "unrecognized option '--csv'", "brasswick page"},
        BadCase{{"arc"}, "arc needs a FUNCTION and a VALUE", "brasswick arc"},
        BadCase{{"arc", "sine"}, "arc needs a FUNCTION and a VALUE", "brasswick arc"},
        BadCase{{"arc", "sinus", "0.5"}, "unknown function \"sinus\"", kValue},
        BadCase{{"arc", "sine", "0.5", "-n", "decimal"}, "unknown notation \"decimal\"", kValue},
        BadCase{{"arc", "sine", ""}, "the value is empty", kValue},
        BadCase{{"table", "sine", "0"}, "table needs a FUNCTION, FROM and TO", "brasswick table"},
        BadCase{
            {"table", "sine", "0", "10", "20"}, "unexpected argument \"20\"", "brasswick table"},
        BadCase{{"table", "sine", "10", "5"}, "FROM lies above TO", kValue},
        BadCase{{"table", "sine", "0", "10", "-s", "0"}, "the step must be above 0", kValue},
        BadCase{{"table", "sine", "0", "10", "-s", "-1"}, "the step must be above 0", kValue},
        BadCase{{"table", "tan", "0", "10", "-p", "13"}, "from 5 to 11", kValue},
        BadCase{{"table", "arcsine", "0", "10"}, "unknown function \"arcsine\"", kValue},
        BadCase{{"--batch", "x"}, "unknown command \"x\"", kProgram},
        BadCase{{"--batch", "-p", "7"}, "--batch takes no arguments", kProgram},
        BadCase{{"book", "90"}, "from 0 to 89, not \"90\"", kValue},
        BadCase{{"book", "5", "3"}, "FROM lies above TO", kValue},
        BadCase{{"book", "0", "180", "--haversine"}, "from 0 to 179, not \"180\"", kValue},
        BadCase{{"book", "1.5"}, "whole number of degrees from 0 to 89, not \"1.5\"", kValue},
        BadCase{{"book", "-p", "12"}, "from 5 to 11, not \"12\"", kValue},
        BadCase{{"book", "-s", "0.2"}, "1, 0.5 or 0.1 minutes, not \"0.2\"", kValue},
        BadCase{{"book", "-f", "sine,tide"}, "unknown function \"tide\"", kValue},
        BadCase{{"book", "-f", "hav,sin"}, "the haversine has pages of its own", kValue},
        BadCase{{"book", "--paper", "a5"}, "a4 or letter, not \"a5\"", kValue},
        BadCase{{"book", "--pdf"}, "option '--pdf' requires an argument", "brasswick book"},
        BadCase{{"book", "1", "2", "3"}, "book: unexpected argument \"3\"", "brasswick book"},
        BadCase{{"book", "--bound"}, "unrecognized option '--bound'", "brasswick book"},
        BadCase{{"sight", "95N", "20S", "--lha", "10"}, "lies beyond 90 degrees", kValue},
        BadCase{{"sight", "50", "20S", "--lha", "10"}, "needs its name, N or S", kValue},
        BadCase{{"sight", "50N", "--lha", "10"},
                "needs a latitude and a declination",
                "brasswick sight"},
        BadCase{{"sight", "50N", "20S", "--lha"},
                "option '--lha' requires an argument",
                "brasswick sight"},
        BadCase{{"sight", "50N", "20S", "--lha", "10", "-p", "4"}, "places must be", kValue},
        BadCase{{"sight", "50N", "20S", "--lha", "10", "--lat"},
                "unrecognized option '--lat'",
                "brasswick sight"},
        BadCase{{"track", "50N", "4W", "40N"}, "track needs two positions", "brasswick track"},
        BadCase{{"track", "50N", "4N", "40N", "70W"}, "is named E or W", kValue},
        BadCase{{"track", "50N", "190W", "40N", "70W"}, "lies beyond 180 degrees", kValue}));

// Where no standard input is read, a sign, a point or an exponent mark
// without its digits is no number: the number reader would take it as 0.
INSTANTIATE_TEST_SUITE_P(
    NoSilentZeros, E2eBadArguments,
    testing::Values(
        BadCase{{"table", "sin", "-", "1"}, "FROM \"-\" is not a number", kValue},
        BadCase{{"table", "sin", "0", "1", "-s", "."}, "the step \".\" is not a number", kValue},
        BadCase{{"table", "sin", "+", "1"}, "FROM \"+\" is not a number", kValue},
        BadCase{{"page", "-."}, "the angle \"-.\" is not a number", kValue},
        BadCase{{"page", "1e"}, "the angle \"1e\" is not a number", kValue},
        BadCase{{"page", "1D+"}, "the angle \"1D+\" is not a number", kValue},
        BadCase{{"page", "30:."}, "the angle \"30:.\" is not degrees and minutes", kValue},
        BadCase{{"page", "&H"}, "the angle \"&H\" is not a number", kValue},
        BadCase{{"arc", "sin", "."}, "the value \".\" is not a number", kValue},
        BadCase{{"arc", "sin", "1e", "-n", "log"}, "the value \"1e\" is not a number", kValue},
        BadCase{{"sight", "-", "-", "--lha", "-"}, "the latitude \"-\" is not an angle", kValue},
        BadCase{{"sight", "50N", "20S", "--lha", "."}, "the LHA \".\" is not an angle", kValue},
        BadCase{{"track", "-", "-", "-", "-"}, "the first latitude \"-\" is not an angle", kValue},
        BadCase{{"book", "-"}, "from 0 to 89, not \"-\"", kValue},
        BadCase{{"book", "+"}, "from 0 to 89, not \"+\"", kValue}));

// What a message quotes of the input reaches the terminal as text: control
// characters and bytes that are not UTF-8 escaped, a long word cut.
INSTANTIATE_TEST_SUITE_P(
    EscapedInput, E2eBadArguments,
    testing::Values(
        BadCase{{"page", "\x1B[2J"}, "the angle \"\\x1B[2J\" is not a number", kValue},
        BadCase{{"page", "30", "--\x1B[2J"}, "unrecognized option '--\\x1B[2J'", "brasswick page"},
        BadCase{{"\x07"
                 "bell"},
                "unknown command \"\\x07"
                "bell\"",
                kProgram},
        BadCase{{"arc", "sine",
                 "\xB0\xC2\x9B"
                 "1"},
                "the value \"\\xB0\\xC2\\x9B"
                "1\" is not a number",
                kValue},
        BadCase{{"arc", "sine", "50\xC2\xB0\\"},
                "the value \"50\xC2\xB0\\\\\" is not a number",
                kValue},
        BadCase{{"page", std::string(1000, 'x')},
                "the angle \"" + std::string(64, 'x') + "...\" is not a number",
                kValue}));

// Values that can be read but have no result. Each message is given in full without the program's
// name, and each kind has its own status: 6 for overflow, 3 for a value no angle has, 13 for a
// type mismatch.
struct RefusedCase {
  std::vector<std::string> words;
  const char* message;
  int status;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  for (const std::string& word : c.words) *out << '|' << word;
}

class E2eRefusedValues : public testing::TestWithParam<RefusedCase> {};

TEST_P(E2eRefusedValues, MessageOnStandardErrorAndItsCode) {
  const RefusedCase& c = GetParam();
  const RunResult result = runWords(c.words);
  EXPECT_EQ(result.status, exitedWith(c.status));
  EXPECT_EQ(result.output, "");
  // The whole of standard error is compared, so no usage line or second message may follow.
  EXPECT_EQ(result.errors, "brasswick: " + std::string(c.message) + "\n");
}

// 1e999 is beyond the largest double, about 1.8e308. A sine cannot exceed 1, so the logarithm 400
// has no angle, and neither has the tabular 410, which is the same number with 10 added. A
// cosecant or secant cannot be smaller than 1 in size, which rules out 0.3 and 0. The message
// spells the function out even where "csc" was typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, E2eRefusedValues,
    testing::Values(
        RefusedCase{{"page", "1e999"}, "Overflow", 6},
        RefusedCase{{"arc", "sine", "1e999"}, "Overflow", 6},
        RefusedCase{{"arc", "sine", "400", "-n", "log"}, "no angle has a sine of 400 (log)", 3},
        RefusedCase{
            {"arc", "sine", "410", "-n", "tabular"}, "no angle has a sine of 410 (tabular)", 3},
        RefusedCase{{"arc", "csc", "0.3"}, "no angle has a cosecant of 0.3", 3},
        RefusedCase{{"arc", "secant", "0"}, "no angle has a secant of 0", 3},
        RefusedCase{{"table", "sine", "0", "1e999"}, "Overflow", 6},
        RefusedCase{{"page", "1.5%"}, "Type mismatch", 13}));

}  // namespace
}  // namespace brasswick::e2e

namespace brasswick::e2e {
namespace {

// The forms of options a shell user writes, each giving the same page.
class E2eOptionForms : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(E2eOptionForms, GiveThePageAtSevenPlaces) {
  const RunResult result = runWords(GetParam());
  EXPECT_EQ(result.status, exitedWith(0)) << result.errors;
  EXPECT_TRUE(result.output.starts_with("ANGLE =  47°00.0'\n")) << result.output;
  // Seven decimals in the sine show that the option was applied; with the default of five places
  // this text would not be found.
  EXPECT_NE(result.output.find("NAT. SINE   =     0.7313537\n"), std::string::npos)
      << result.output;
}

// The value of an option may be joined or separate, the option may stand before the command,
// between it and the angle or last, and "--" may come before or after the command. The vector type
// is written out because Values cannot deduce a type from bare braces.
INSTANTIATE_TEST_SUITE_P(Words, E2eOptionForms,
                         testing::Values(std::vector<std::string>{"page", "--places=7", "47"},
                                         std::vector<std::string>{"page", "--places", "7", "47"},
                                         std::vector<std::string>{"page", "-p7", "47"},
                                         std::vector<std::string>{"page", "-p", "7", "47"},
                                         std::vector<std::string>{"page", "47", "-p", "7"},
                                         std::vector<std::string>{"-p", "7", "page", "47"},
                                         std::vector<std::string>{"--places=7", "page", "--", "47"},
                                         std::vector<std::string>{"--pl", "7", "page", "47"},
                                         std::vector<std::string>{"page", "47", "--pla=7"},
                                         std::vector<std::string>{"-p", "7", "--", "page", "47"},
                                         std::vector<std::string>{"-p7", "page", "--", "47"}));

// After "--" the word cannot be an option, and without it a minus sign before a digit is still
// read as an angle. Both ways have to give the same page.
TEST(E2eOptionForms, ANegativeAngleFollowsTheEndOfOptions) {
  const RunResult dashed = runWords({"page", "--", "-47"});
  const RunResult plain = runWords({"page", "-47"});
  EXPECT_EQ(dashed.status, exitedWith(0)) << dashed.errors;
  EXPECT_TRUE(dashed.output.starts_with("ANGLE =")) << dashed.output;
  EXPECT_EQ(dashed.output, plain.output);
}

TEST(E2eSeveralItems, PagesOfSeveralAnglesWithABlankLineBetween) {
  const RunResult both = runWords({"page", "47:13.4", "52:05.9"});
  const RunResult first = runWords({"page", "47:13.4"});
  const RunResult second = runWords({"page", "52:05.9"});
  EXPECT_EQ(both.status, exitedWith(0)) << both.errors;
  // The empty line stands only between the pages. One after the last would make the output longer
  // than this sum.
  EXPECT_EQ(both.output, first.output + "\n" + second.output);
}

TEST(E2eSeveralItems, StandardInputGivesOneItemALine) {
  // The word "-" is replaced by the lines of standard input. These have a carriage return, an
  // empty line and spaces around a number, none of which may matter, so the items are 0.5, 0.75
  // and 1 as in the second run.
  const RunResult read = runWords({"arc", "sin", "0.5", "-"}, "0.75\r\n\n  1  \n");
  const RunResult given = runWords({"arc", "sin", "0.5", "0.75", "1"});
  EXPECT_EQ(read.status, exitedWith(0)) << read.errors;
  EXPECT_EQ(read.output, given.output);
  // Three results of five lines and two empty lines between them make 17.
  EXPECT_EQ(linesOf(read.output).size(), 3u * 5 + 2) << read.output;
}

TEST(E2eSeveralItems, ABadItemIsReportedAndTheRestWritten) {
  // The items are taken in order, with the lines of standard input in the place of "-": 30, x, 45,
  // abc, 60, 1e999. Three of them are refused, and the pages of the others still have to be
  // written.
  const RunResult result = runWords({"page", "30", "x", "-", "1e999"}, "45\nabc\n60\n");
  // The first item refused sets the status: "x" cannot be read.
  EXPECT_EQ(result.status, exitedWith(2));
  EXPECT_EQ(result.errors,
            "brasswick: the angle \"x\" is not a number\n"
            "brasswick: line 2: the angle \"abc\" is not a number\n"
            "brasswick: Overflow\n");
  std::vector<std::string> angles;
  for (const std::string& line : linesOf(result.output)) {
    if (line.starts_with("ANGLE =")) angles.push_back(line);
  }
  EXPECT_EQ(angles, (std::vector<std::string>{"ANGLE =  30°00.0'", "ANGLE =  45°00.0'",
                                              "ANGLE =  60°00.0'"}));

  // Here the overflow is the first item refused, so its own status 6 comes through, even though a
  // good result was written before it.
  const RunResult overflow = runWords({"arc", "sin", "0.5", "1e999"});
  EXPECT_EQ(overflow.status, exitedWith(6));
}

TEST(E2eSeveralItems, AnUnreadableInputIsReportedAfterTheOtherItems) {
  PipeOptions options;
  options.input = InputKind::kPath;
  options.inputPath = "/";
  options.argv = {calculatorPath(), "page", "-", "30"};
  PipeSession session(std::move(options));
  EXPECT_EQ(session.waitForExit(), exitedWith(1));
  EXPECT_EQ(session.errors(), "brasswick: standard input: Is a directory\n");
  // The page for 30 must be the very start of the output, so the failed input before it may not
  // leave an empty line behind.
  EXPECT_TRUE(session.output().starts_with("ANGLE =  30°00.0'\n")) << session.output();
}

TEST(E2eRoundTrip, TheCsvLogarithmColumnGivesTheAnglesBack) {
  // A step of 600 minutes is 10 degrees, so the table runs from 10 to 80 in 8 rows.
  const RunResult table = runWords({"table", "sine", "10", "80", "-s", "600", "--csv", "-p", "9"});
  ASSERT_EQ(table.status, exitedWith(0)) << table.errors;
  std::string logarithms;
  std::vector<std::string> degrees;
  for (const std::string& row : linesOf(table.output)) {
    if (row.starts_with("degrees")) continue;
    // The angle is the text before the first comma and the logarithm the text after the last one,
    // so the sine between them is not used. The logarithms are collected one to a line, ready to
    // be fed to the second command.
    degrees.push_back(row.substr(0, row.find(',')));
    logarithms += row.substr(row.rfind(',') + 1) + "\n";
  }
  ASSERT_EQ(degrees.size(), 8u);
  // The notation is named because the CSV holds true logarithms, such as -0.301029996 for 30
  // degrees. They go in through standard input, where a leading minus sign cannot be mistaken for
  // an option.
  const RunResult arc =
      runWords({"arc", "sine", "-n", "log10", "--csv", "-p", "9", "-"}, logarithms);
  EXPECT_EQ(arc.status, exitedWith(0)) << arc.errors;
  const std::vector<std::string> rows = linesOf(arc.output);
  // One row is needed for each logarithm before the two lists can be compared by index.
  ASSERT_EQ(rows.size(), degrees.size()) << arc.output;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The first angle of each row is the principal one, the table's angle
    // to within the nine places the logarithm was written with.
    const double back = std::stod(rows[i].substr(0, rows[i].find(',')));
    // Nine places leave an error of at most 5e-10 in the logarithm. It weighs most at 80 degrees,
    // where it moves the angle by about 4e-7 degrees, well within the 1e-5 allowed.
    EXPECT_NEAR(back, std::stod(degrees[i]), 1e-5) << rows[i];
  }
}

}  // namespace
}  // namespace brasswick::e2e
